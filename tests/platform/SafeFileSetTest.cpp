// Several files replaced together: none is in place before all are whole, and a failure at any of
// them replaces none.
#include "support/FileFaults.h"
#include "support/TestProgramDir.h"

#include "platform/SafeFileSet.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Replaces three files through one SafeFileSet and compares the whole folder before and after.
// Each target gets a writer from add(), the new content goes to a temporary file, and commit()
// puts all of them in place. It returns an empty string on success or the target that failed. A
// lone SafeFileWriter that is finished but never committed must leave its target alone too.
struct SetFile {
    const char* name;
    std::string old, next; // old: "" for a file that does not exist yet
};

class SafeFileSetTest : public ::testing::Test {
protected:
    TestProgramDir dir{false};
    std::vector<SetFile> files{{"week1/Tickets.Txt", "old tickets", "new tickets"},
                               {"week1/new.txt", "", "a file the set adds"},
                               {"week1.prj", "[old]\r\n", "[new]\r\n"}};

    std::string Target(const SetFile& file) const { return dir.file(QLatin1String(file.name)).toStdString(); }
    // A file with no old content is skipped, so that its target is really missing and not just
    // empty.
    void WriteOld() {
        for (const SetFile& file : files)
            if (!file.old.empty())
                WriteBytes(dir.file(QLatin1String(file.name)), file.old);
    }
};

} // namespace

TEST_F(SafeFileSetTest, NoFileIsInPlaceBeforeAllAreWholeThenAllAre) {
    WriteOld();
    SafeFileSet set;
    for (const SetFile& file : files) {
        SafeFileWriter& writer = set.add(Target(file));
        writer.write(file.next);
        // finish() completes the temporary file without touching the target; only commit()
        // replaces it.
        ASSERT_TRUE(writer.finish()) << file.name;
        // Whole on disk beside its target, which is still the old one.
        EXPECT_EQ(ReadBytes(QString::fromStdString(writer.temporaryPath())), file.next) << file.name;
    }
    // Targets exist exactly where there was an old file, so "week1/new.txt" must still be missing.
    for (const SetFile& file : files)
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(Target(file))), !file.old.empty()) << file.name;
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("week1/Tickets.Txt"))), "old tickets");

    EXPECT_EQ(set.commit(), "");
    // The picture must match exactly, so a temporary file left behind would fail the comparison as
    // well.
    std::map<QString, QByteArray> expected{{QStringLiteral("week1"), "<folder>"}};
    for (const SetFile& file : files)
        expected[QLatin1String(file.name)] = QByteArray::fromStdString(file.next);
    EXPECT_EQ(FolderPicture(dir.path()), expected);
}

TEST_F(SafeFileSetTest, AFailureAtAnyFileReplacesNoneAndLeavesNoTemporaryFile) {
    enum Fault { FolderMissing, FolderInItsPlace, TooLarge };
    for (Fault fault : {FolderMissing, FolderInItsPlace, TooLarge}) {
        // Each fault is tried at the first, middle and last file, nine rounds in all, each in a
        // freshly made folder.
        for (std::size_t failing = 0; failing < files.size(); ++failing) {
            QDir(dir.path()).removeRecursively();
            QDir().mkpath(dir.path());
            WriteOld();
            std::vector<std::string> targets;
            for (const SetFile& file : files)
                targets.push_back(Target(file));
            std::string next = files[failing].next;
            if (fault == FolderMissing)
                targets[failing] = dir.file(QStringLiteral("missing/file")).toStdString();
            if (fault == FolderInItsPlace) {
                // The old file has to go first, because a folder of the same name takes its place.
                // A file cannot be renamed over a folder.
                QFile::remove(QString::fromStdString(targets[failing]));
                WriteBytes(QString::fromStdString(targets[failing]) + QStringLiteral("/inside"), "kept");
            }
            // 64 KiB against the limit of 16 KiB set below; the other files are a few bytes long
            // and fit.
            if (fault == TooLarge)
                next.assign(64 * 1024, 'x');
            // Taken after the fault is set up, so the folder put in a target's place counts as
            // part of the old state.
            const auto before = FolderPicture(dir.path());

            std::string failed;
            {
                // Declared before the set, so the limit still holds while the set is destroyed and
                // ends with this block.
                FileSizeLimit limit(16 * 1024);
                SafeFileSet set;
                // The results of the writes are not looked at: a failure on the way has to come
                // out of commit().
                for (std::size_t i = 0; i < files.size(); ++i)
                    set.add(targets[i]).write(i == failing ? next : files[i].next);
                failed = set.commit();
                EXPECT_EQ(FolderPicture(dir.path()), before) << "while the set lives";
            }
            EXPECT_EQ(failed, targets[failing]) << fault << " at " << failing;
            EXPECT_EQ(FolderPicture(dir.path()), before) << fault << " at " << failing;
        }
    }
}

TEST_F(SafeFileSetTest, AFinishedWriterThatIsNotCommittedLeavesTheTargetAsItWas) {
    WriteOld();
    const auto before = FolderPicture(dir.path());
    {
        // The block ends without a commit, so the writer's destructor must remove the finished
        // temporary file.
        SafeFileWriter writer(Target(files[0]));
        writer.write("never in place");
        ASSERT_TRUE(writer.finish());
    }
    EXPECT_EQ(FolderPicture(dir.path()), before);
}
