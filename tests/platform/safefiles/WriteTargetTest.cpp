// What a save replaces: the file a symbolic link names, never the link; nothing at all when the
// name is not a regular file.
#include "platform/FolderEntries.h"
#include "support/TestProgramDir.h"

#include "platform/safefiles/SafeFileSet.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "platform/safefiles/WriteTarget.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test gets a fresh folder tree holding one regular file with the content "old", one empty
// list file and one FIFO, so a case can link to them by name and afterwards check content, folder
// listings and the FIFO itself.
class WriteTargetTest : public ::testing::Test {
protected:
    TestProgramDir dir{false};
    std::string file(const char* name) const { return dir.file(QLatin1String(name)).toStdString(); }
    void SetUp() override {
        WriteBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt")), "");
        WriteBytes(dir.file(QStringLiteral("real/Tickets.Txt")), "old");
        ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0644), 0);
        // A reader holds the FIFO: a writer that opened it would not hang, and would be seen.
        reader_ = ::open(file("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader_, 0);
    }
    void TearDown() override { ::close(reader_); }
    // Uses lstat because stat would follow the link and report the file behind it. A missing name
    // gives false.
    bool IsLink(const char* name) const {
        struct stat st {};
        return ::lstat(file(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    // Stays -1 if SetUp stops early; TearDown still runs then, and closing -1 merely fails.
    int reader_ = -1;
};

} // namespace

TEST_F(WriteTargetTest, ALinkIsLookedThroughAndWhatIsNotAFileIsRefused) {
    ASSERT_EQ(::symlink(file("real/Tickets.Txt").c_str(), file("absolute").c_str()), 0);
    // A relative target counts from the folder holding the link, not from the working directory.
    ASSERT_EQ(::symlink("real/Tickets.Txt", file("relative").c_str()), 0);
    ASSERT_EQ(::symlink("relative", file("chain").c_str()), 0);
    // The named file does not exist yet, but its folder does, so this must resolve to the path a
    // save would create.
    ASSERT_EQ(::symlink("real/gone.Txt", file("dangling").c_str()), 0);
    ASSERT_EQ(::symlink("pipe", file("topipe").c_str()), 0);
    ASSERT_EQ(::symlink("loop2", file("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", file("loop2").c_str()), 0);
    const struct {
        const char* name;
        std::string resolved; // "" when refused
        int error;
    } cases[] = {
        {"real/Tickets.Txt", file("real/Tickets.Txt"), 0},
        {"new.Txt", file("new.Txt"), 0},
        {"absolute", file("real/Tickets.Txt"), 0},
        {"relative", file("real/Tickets.Txt"), 0},
        {"chain", file("real/Tickets.Txt"), 0},
        {"dangling", file("real/gone.Txt"), 0},
        {"real", "", EISDIR},
        {"pipe", "", EINVAL},
        {"topipe", "", EINVAL},
        {"loop1", "", ELOOP},
    };
    for (const auto& c : cases) {
        std::string path = file(c.name);
        // Cleared so that an error left by an earlier case cannot satisfy the check below.
        errno = 0;
        const bool resolved = ResolveWriteTarget(path);
        EXPECT_EQ(resolved, !c.resolved.empty()) << c.name;
        // On refusal the path must come back unchanged: "topipe" stays the link's own path, while
        // "chain" goes through "relative" and ends at real/Tickets.Txt.
        EXPECT_EQ(path, resolved ? c.resolved : file(c.name)) << c.name;
        if (!resolved) {
            EXPECT_EQ(errno, c.error) << c.name;
        }
    }
}

// Through a link the file it names is written, beside which the scratch file was made; the link
// stays. A FIFO or a folder is refused before anything is opened or made.
TEST_F(WriteTargetTest, TheWriterWritesTheFileALinkNamesAndRefusesWhatIsNotAFile) {
    ASSERT_EQ(::symlink("real/Tickets.Txt", file("linked.Txt").c_str()), 0);
    ASSERT_TRUE(WriteFileSafely(file("linked.Txt"), "new"));
    EXPECT_TRUE(IsLink("linked.Txt"));
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("real/Tickets.Txt"))), "new");
    // The exact listing also shows that no scratch file stayed behind beside the target.
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("real"))), std::vector<std::string>{"Tickets.Txt"});

    const std::vector<std::string> before = FolderEntries(dir.path());
    for (const auto& [name, error] : {std::pair{"pipe", EINVAL}, std::pair{"real", EISDIR}}) {
        // The refusal must already show in ok() before commit, and the error must outlast both the
        // write and the failed commit.
        SafeFileWriter writer(file(name));
        writer.write("bytes");
        EXPECT_FALSE(writer.ok()) << name;
        EXPECT_FALSE(writer.commit()) << name;
        EXPECT_EQ(writer.error(), error) << name;
        EXPECT_EQ(FolderEntries(dir.path()), before) << name;
    }
    // With the FIFO empty and no writer attached, read returns 0. Bytes left in it would give 1,
    // and a writer still holding it open would give -1.
    char byte = 0;
    EXPECT_EQ(::read(reader_, &byte, 1), 0) << "no writer ever opened the FIFO";
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt"))), "");
}

// A set writes through a link too.
TEST_F(WriteTargetTest, ASetWritesThroughALink) {
    WriteBytes(dir.file(QStringLiteral("plays/week1.prj")), "[old]");
    // The target climbs out of plays first, since resolution starts at the link's folder.
    ASSERT_EQ(::symlink("../real/Tickets.Txt", file("plays/Tickets.Txt").c_str()), 0);
    {
        SafeFileSet set;
        set.add(file("plays/Tickets.Txt")).write("new tickets");
        set.add(file("plays/week1.prj")).write("[new]");
        // An empty string means that the whole set was committed.
        EXPECT_EQ(set.commit(), "");
    }
    EXPECT_TRUE(IsLink("plays/Tickets.Txt"));
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("real/Tickets.Txt"))), "new tickets");
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("plays/week1.prj"))), "[new]");

    // Link and target lie in different folders, so both are listed to catch a leftover in either.
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
              (std::vector<std::string>{"Tickets.Txt", "week1.prj"}));
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("real"))), std::vector<std::string>{"Tickets.Txt"});
}
