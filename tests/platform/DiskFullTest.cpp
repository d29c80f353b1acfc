// The one wording of a full disk.
#include "platform/DiskFull.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Pins the exact sentences a user reads when a save, a new folder or a load fails, and which errno
// values count as a full disk. Several tests hand errno values straight to the text functions, but
// with real files, links, a pipe and folders at the paths, because the wording also depends on
// what stands there. The last two tests mount a SmallDisk, get a real ENOSPC out of SaveError and
// pass it to WriteFailureText while the disk is still in that state. They are skipped where
// mounting is not allowed.
TEST(DiskFull, FullDiskAndUsedUpQuotaAreFullAndNothingElseIs) {
    EXPECT_TRUE(IsDiskFull(ENOSPC));
    EXPECT_TRUE(IsDiskFull(EDQUOT));
    EXPECT_FALSE(IsDiskFull(0));
    EXPECT_FALSE(IsDiskFull(EACCES));
    EXPECT_FALSE(IsDiskFull(EIO));
}

// The sentence is built from the disk's folder, what was lost, an optional outcome and optional
// advice. The slash that ends "/data/Lotto 649/" must not show in the text, an empty outcome must
// leave no double space, and canRetry false drops the "Make room" part altogether.
TEST(DiskFull, MessageNamesTheFolderWhatWasLostAndWhatBecameOfTheWork) {
    const struct {
        QString outcome;
        bool canRetry;
        QString expected;
    } cases[] = {
        {{},
         true,
         "The disk that holds /data/Lotto 649 is full: the results could not be saved. Make room on that "
         "disk, then try again."},
        {"Nothing was changed.", true,
         "The disk that holds /data/Lotto 649 is full: the results could not be saved. Nothing was "
         "changed. Make room on that disk, then try again."},
        {"The program ends without them.", false,
         "The disk that holds /data/Lotto 649 is full: the results could not be saved. The program ends "
         "without them."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiskFullMessage("/data/Lotto 649/", "the results", c.outcome, c.canRetry), c.expected);
}

// A failed write is said in the full-disk words only for a full disk; the file by its name, and
// what became of it: the old one as it was, or none made.
TEST(DiskFull, AFailedWriteIsSaidAsAFullDiskOnlyWhenTheDiskIsFull) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.Txt"));
    // The file has to exist, though empty, before the table is run: its presence is what turns the
    // ending from "No file was made" into "The old.Txt that was there is as it was".
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The expected texts hold the folder in the normal form of QDir::cleanPath, so they are built
    // from that and not from the raw path.
    const QString folder = QDir::cleanPath(dir.path());
    // An empty what falls back to the file's own name, an empty outcome to what is found at the
    // path. The words "plain" vanish for ENOSPC and EDQUOT, stay in front of the reason for
    // EACCES, and are the whole text for error 0, where there is no reason to add.
    const struct {
        QString path;
        int error;
        QString what, outcome, expected;
    } cases[] = {
        {old,
         ENOSPC,
         {},
         {},
         QStringLiteral(
             "The disk that holds %1 is full: old.Txt could not be saved. The old.Txt that was there is "
             "as it was. Make room on that disk, then try again.")
             .arg(folder)},
        {dir.filePath(QStringLiteral("new.Txt")),
         EDQUOT,
         {},
         {},
         QStringLiteral(
             "The disk that holds %1 is full: new.Txt could not be saved. No file was made. Make room "
             "on that disk, then try again.")
             .arg(folder)},
        {old, ENOSPC, QStringLiteral("the tickets"), QStringLiteral("The tickets are unchanged."),
         QStringLiteral("The disk that holds %1 is full: the tickets could not be saved. The tickets are "
                        "unchanged. Make room on that disk, then try again.")
             .arg(folder)},
        {old,
         EACCES,
         QStringLiteral("the tickets"),
         {},
         QStringLiteral("plain. The file %1/old.Txt may not be replaced: the tickets could not be saved. The "
                        "old.Txt that was there is as it was.")
             .arg(folder)},
        {old, 0, {}, {}, QStringLiteral("plain")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureText(c.path, c.error, QStringLiteral("plain"), c.what, c.outcome), c.expected)
            << c.error;
    // The std::string form gives the same sentences. Its plain text already ends in a full stop,
    // which must not be doubled, while the EACCES case above gets one added to "plain". EIO has no
    // wording of its own here, so the system's text for it stands in brackets.
    EXPECT_EQ(
        WriteFailureText(old.toStdString(), EIO, std::string("plain.")),
        QStringLiteral("plain. Writing into %1 failed (Input/output error): old.Txt could not be saved. "
                       "The old.Txt that was there is as it was.")
            .arg(folder)
            .toStdString());
    // The throwing form is checked for its exception type alone, not for the message it carries.
    EXPECT_THROW(ThrowWriteFailure(old, ENOSPC, QStringLiteral("plain")), std::runtime_error);
}

// Every other failed write is said with its reason and what became of the file.
TEST(DiskFull, AFailedWriteIsSaidWithItsReasonAndWhatBecameOfTheFile) {
    QTemporaryDir dir;
    const QString folder = QDir::cleanPath(dir.path());
    const QString locked = dir.filePath(QStringLiteral("locked.Txt"));
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Without write permission the file itself explains EACCES. For new.Txt, where no file stands,
    // the same error is laid to the folder instead.
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    // The link leads to the read-only file, yet the message must name link.Txt, the path the
    // caller gave.
    ASSERT_TRUE(QFile::link(locked, dir.filePath(QStringLiteral("link.Txt"))));
    // The pipe is made but not opened by the test: opening a FIFO for writing waits until
    // something reads from it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Not created at any point, so its cases must end in "No file was made."
    const QString fresh = dir.filePath(QStringLiteral("new.Txt"));
    // The errors are passed in by hand, so no save has to fail in these ways. The plain text is
    // empty, and the sentence then starts with the reason. For gone/new.Txt the missing thing is
    // the parent, so the text names folder/gone; EFBIG has no special sentence and falls to the
    // general one.
    const struct {
        QString path;
        int error;
        QString expected;
    } cases[] = {
        {locked, EACCES,
         "The file " + folder +
             "/locked.Txt is read-only: locked.Txt could not be saved. The file was left as "
             "it is."},
        {dir.filePath(QStringLiteral("link.Txt")), EPERM,
         "The file " + folder +
             "/link.Txt is read-only: link.Txt could not be saved. The file was left as it "
             "is."},
        {fresh, EACCES,
         "The folder " + folder + " may not be written to: new.Txt could not be saved. No file was made."},
        {fresh, EROFS,
         "The disk that holds " + folder + " is read-only: new.Txt could not be saved. No file was made."},
        {dir.filePath(QStringLiteral("gone/new.Txt")), ENOENT,
         "The folder " + folder + "/gone does not exist: new.Txt could not be saved. No file was made."},
        {dir.filePath(QStringLiteral("sub")), EISDIR,
         folder + "/sub is a folder, not a file: sub could not be saved. It was left as it is."},
        {dir.filePath(QStringLiteral("pipe")), EINVAL,
         folder + "/pipe is a pipe or a device, not a file: pipe could not be saved. It was left as it is."},
        {fresh, EFBIG,
         "Writing into " + folder +
             " failed (File too large): new.Txt could not be saved. No file was made."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureText(c.path, c.error, QString()), c.expected) << c.error;
    // The caller's words of what was lost and of its outcome.
    EXPECT_EQ(WriteFailureText(locked, EACCES, {}, QStringLiteral("the new drawing"),
                               QStringLiteral("The drawings file keeps its drawings.")),
              "The file " + folder +
                  "/locked.Txt is read-only: the new drawing could not be saved. The drawings file keeps its "
                  "drawings.");
}

// A folder that could not be made is said of the folder it was to be made in, which the user must
// change; or of its own name, when something that is not a folder stands there.
TEST(DiskFull, AFolderThatCouldNotBeMadeIsSaidOfTheFolderToChange) {
    QTemporaryDir dir;
    const QString folder = QDir::cleanPath(dir.path());
    // The slash at the end matters: the parent to be named is the temporary folder, not MySet
    // itself, so the slash must be dropped before the last part of the path is taken off.
    const QString set = dir.filePath(QStringLiteral("MySet/"));
    QFile taken(dir.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // The same lead is used for all cases, including those whose folder is another one, which
    // shows that it is copied as given and not built from the path.
    const QString lead = QStringLiteral("Cannot create ") + set;
    const QString what = QStringLiteral("the filter set MySet.FLT");
    const QString outcome = QStringLiteral("No filter set was made.");
    // With EACCES on MySet/ the text names its parent; with ENOENT on gone/MySet it names gone.
    // EEXIST names the path itself, because a plain file stands there. ENOSPC leaves out the lead
    // and adds the advice to make room.
    const struct {
        QString folder;
        int error;
        QString expected;
    } cases[] = {
        {set, EACCES,
         lead + ". The folder " + folder +
             " may not be written to: the filter set MySet.FLT could not be saved. " + outcome},
        {set, EROFS,
         lead + ". The disk that holds " + folder +
             " is read-only: the filter set MySet.FLT could not be saved. " + outcome},
        {dir.filePath(QStringLiteral("gone/MySet")), ENOENT,
         lead + ". The folder " + folder +
             "/gone does not exist: the filter set MySet.FLT could not be saved. " + outcome},
        {dir.filePath(QStringLiteral("taken")), EEXIST,
         lead + ". " + folder + "/taken is not a folder: the filter set MySet.FLT could not be saved. " +
             outcome},
        {set, ENOSPC,
         "The disk that holds " + folder + " is full: the filter set MySet.FLT could not be saved. " +
             outcome + " Make room on that disk, then try again."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderFailureText(c.folder, c.error, lead, what, outcome), c.expected) << c.error;
}

// Same sentence as for a save, but with "loaded" in place of "saved", and the advice to try again
// comes without being asked for.
TEST(DiskFull, ALoadIsSaidAsALoad) {
    EXPECT_EQ(
        DiskFullLoadMessage("/data/Data", "the tickets of week1.Tck", "The tickets are unchanged."),
        "The disk that holds /data/Data is full: the tickets of week1.Tck could not be loaded. The tickets "
        "are unchanged. Make room on that disk, then try again.");
}

// The error of a save of text to path through the one writer.
int SaveError(const QString& path) {
    SafeFileWriter out(QFile::encodeName(path).toStdString());
    // 65536 bytes, so the save needs room for data and not merely a new name in the folder.
    out.write(std::string(64 * 1024, 'x'));
    // commit() is reached only if the write went well; a failure of either one ends in the
    // writer's own error(), so errno is not read here after other calls may have changed it.
    if (out.ok() && out.commit())
        return 0;
    return out.error();
}

// A save through a link onto a full disk of another file system, the link's own folder on a disk
// with room: the full disk is the one the file is written on, the file the one the user chose.
TEST(DiskFull, ASaveThroughALinkNamesTheDiskOfTheFileWrittenAndTheNameChosen) {
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other"));
    // Declared after dir and therefore destroyed before it, while the folder it was given still
    // exists.
    SmallDisk disk(other, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a file system needs the right to mount";
    // The target is made while the disk still has room. Its existence also decides the expected
    // ending, that the old file is as it was.
    QFile target(other + QStringLiteral("/target.Txt"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    disk.Fill();
    const QString chosen = dir.filePath(QStringLiteral("chosen.Txt"));
    ASSERT_TRUE(QFile::link(other + QStringLiteral("/target.Txt"), chosen));

    const int error = SaveError(chosen);
    ASSERT_EQ(error, ENOSPC);
    // The folder in the text is that of the link's target, since that disk is full, while the file
    // keeps the name chosen.Txt. Naming the link's folder would send the user to a disk with room.
    EXPECT_EQ(
        WriteFailureText(chosen, error, QString()),
        QStringLiteral("The disk that holds %1 is full: chosen.Txt could not be saved. The chosen.Txt that "
                       "was there is as it was. Make room on that disk, then try again.")
            .arg(QDir::cleanPath(other)));
}

// A disk with room but no free inode is not said to be full, though the system tells it so.
TEST(DiskFull, ADiskWithRoomButNoFreeInodeIsSaidAsSuch) {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small"));
    SmallDisk disk(small, 1024, 3);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a file system needs the right to mount";
    // Empty files use up inodes but no data blocks. The loop ends at the first open that fails,
    // and that failure must be ENOSPC.
    for (int i = 0;; ++i) { // every inode taken, the room left free
        const int fd = ::open(QFile::encodeName(small + QStringLiteral("/f%1").arg(i)).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            ASSERT_EQ(errno, ENOSPC);
            break;
        }
        ::close(fd);
        // Stops the test after 101 files (i from 0 to 100) if the disk turns out to have no such
        // limit.
        ASSERT_LT(i, 100);
    }
    const QString path = small + QStringLiteral("/new.Txt");
    const int error = SaveError(path);
    ASSERT_EQ(error, ENOSPC);
    // The error is the same ENOSPC as on a full disk, so the number alone cannot tell the two
    // apart. The text comes from the state of the disk, which must still be mounted and out of
    // inodes at this call.
    EXPECT_EQ(
        WriteFailureText(path, error, QString()),
        QStringLiteral("The disk that holds %1 has room, but no free inode left (the system's limit on the "
                       "number of files it holds): new.Txt could not be saved. No file was made. Remove "
                       "files you no longer need from that disk, then try again.")
            .arg(QDir::cleanPath(small)));
}

} // namespace
