// Whole-file replacement through a temporary file: exact bytes, rename on commit, nothing
// half-written left in the target's place.
#include "platform/FolderEntries.h"
#include "support/QuietFork.h"
#include "support/TestProgramDir.h"

#include "platform/safefiles/FileIdentity.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "platform/safefiles/ScratchFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Bytes that show any reordering, loss or doubling: every value, NULs and line ends included.
std::string Pattern(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed * 7 + i / 251) & 0xFF);
    return bytes;
}

mode_t Permissions(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    TestProgramDir dir{false};
    std::string target = dir.file(QStringLiteral("Tickets.Txt")).toStdString();
    std::string old = "old contents\r\n";
};

} // namespace

TEST_F(SafeFileWriterTest, WritesExactlyTheBytesGivenWhateverTheMixOfCalls) {
    // The buffer is 4096 bytes (the smallest the writer takes), so chunks cross it, fill it
    // exactly and bypass it.
    constexpr std::size_t kBuffer = 4096;
    struct Case {
        const char* name;
        std::vector<std::size_t> chunks; // 1: put(); more: write()
    } cases[] = {
        {"nothing", {}},
        {"one byte", {1}},
        {"small writes", {3, 1, 10, 1, 1, 7}},
        {"exactly the buffer", {kBuffer}},
        {"the buffer in puts", std::vector<std::size_t>(kBuffer + 1, 1)},
        {"one short of the buffer, then more", {kBuffer - 1, 2, kBuffer - 1}},
        {"larger than the buffer", {3 * kBuffer + 17}},
        {"small, large, small", {5, 2 * kBuffer, 1, 9, kBuffer, kBuffer + 1, 1}},
        {"puts filling the buffer then a large write",
         [] {
             std::vector<std::size_t> p(kBuffer - 3, 1);
             p.push_back(5 * kBuffer);
             p.push_back(1);
             return p;
         }()},
    };
    unsigned seed = 0;
    for (const auto& c : cases) {
        std::size_t total = 0;
        for (std::size_t chunk : c.chunks)
            total += chunk;
        const std::string bytes = Pattern(total, ++seed);
        WriteBytes(QString::fromStdString(target), old);
        {
            SafeFileWriter writer(target, kBuffer);
            ASSERT_TRUE(writer.ok()) << c.name;
            std::size_t at = 0;
            for (std::size_t chunk : c.chunks) {
                if (chunk == 1)
                    writer.put(bytes[at]);
                else
                    writer.write(bytes.data() + at, chunk);
                at += chunk;
                EXPECT_EQ(writer.bytesWritten(), at) << c.name;
            }
            EXPECT_EQ(ReadBytes(QString::fromStdString(target)), old) << c.name << ": replaced before commit";
            EXPECT_TRUE(writer.commit()) << c.name;
        }
        EXPECT_EQ(ReadBytes(QString::fromStdString(target)), bytes) << c.name;
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Tickets.Txt"}) << c.name;
    }
}

TEST_F(SafeFileWriterTest, CommitRenamesANewFileOverTheOldOne) {
    // A second name for the old file keeps its bytes: the target is replaced, not written into.
    WriteBytes(QString::fromStdString(target), old);
    const std::string twin = dir.file(QStringLiteral("twin")).toStdString();
    ASSERT_EQ(::link(target.c_str(), twin.c_str()), 0);
    SafeFileWriter writer(target);
    writer.write("new");
    EXPECT_EQ(FolderEntries(dir.path()).size(), 3u) << "the temporary file lies in the target's folder";
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(ReadBytes(QString::fromStdString(target)), "new");
    EXPECT_EQ(ReadBytes(QString::fromStdString(twin)), old);
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"Tickets.Txt", "twin"}));
    EXPECT_FALSE(writer.commit()) << "a second commit has nothing to commit";
    EXPECT_EQ(ReadBytes(QString::fromStdString(target)), "new");
}

TEST_F(SafeFileWriterTest, GivingUpLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* name;
        std::size_t size;
        bool discardFirst;
    } cases[] = {
        {"nothing written", 0, false},
        {"still in the buffer", 100, false},
        {"partly flushed", 3 * 4096 + 5, false},
        {"discarded", 3 * 4096 + 5, true},
    };
    for (const auto& c : cases) {
        WriteBytes(QString::fromStdString(target), old);
        {
            SafeFileWriter writer(target, 4096);
            writer.write(Pattern(c.size, 1));
            if (c.discardFirst) {
                writer.discard();
                EXPECT_FALSE(writer.commit()) << c.name;
            }
        }
        EXPECT_EQ(ReadBytes(QString::fromStdString(target)), old) << c.name;
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Tickets.Txt"}) << c.name;
    }
}

TEST_F(SafeFileWriterTest, AWriterThatCannotWriteReportsFailureAndChangesNothing) {
    struct Case {
        const char* name;
        QString target;
    } cases[] = {
        {"folder missing", dir.file(QStringLiteral("missing/Tickets.Txt"))},
        {"target is a folder", dir.file(QStringLiteral("Drawings"))},
    };
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("Drawings/inside"))));
    for (const auto& c : cases) {
        SafeFileWriter writer(c.target.toStdString(), 4096);
        writer.write(Pattern(5 * 4096, 2));
        writer.put('x');
        EXPECT_FALSE(writer.commit()) << c.name;
        EXPECT_FALSE(writer.ok()) << c.name;
        EXPECT_FALSE(WriteFileSafely(c.target.toStdString(), "bytes")) << c.name;
    }
    EXPECT_FALSE(SafeFileWriter(dir.file(QStringLiteral("missing/x")).toStdString()).ok());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("missing"))));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("Drawings/inside"))).isDir());
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Drawings"});
}

TEST_F(SafeFileWriterTest, ANewFileGetsOrdinaryPermissionsAndAReplacedFileKeepsItsOwn) {
    const mode_t previous = ::umask(022);
    EXPECT_TRUE(WriteFileSafely(target, "new"));
    EXPECT_EQ(Permissions(target), 0644u);
    ::umask(027);
    const std::string other = dir.file(QStringLiteral("other")).toStdString();
    EXPECT_TRUE(WriteFileSafely(other, "new"));
    EXPECT_EQ(Permissions(other), 0640u);
    ::umask(previous);

    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    EXPECT_TRUE(WriteFileSafely(target, "again"));
    EXPECT_EQ(Permissions(target), 0604u);
    EXPECT_EQ(ReadBytes(QString::fromStdString(target)), "again");
}

// A file whose owner may not write it is one the user protected: commit leaves it as it was
// (EACCES), and no temporary file; a file its owner may write is replaced, whatever the others may.
TEST_F(SafeFileWriterTest, AFileTheUserMadeReadOnlyIsNotReplaced) {
    const struct {
        mode_t mode;
        bool replaced;
    } cases[] = {{0444, false}, {0400, false}, {0466, false}, {0644, true}, {0200, true}, {0600, true}};
    for (const auto& c : cases) {
        ::unlink(target.c_str());
        WriteBytes(QString::fromStdString(target), old);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        SafeFileWriter writer(target);
        writer.write("new");
        errno = 0;
        EXPECT_EQ(writer.commit(), c.replaced) << std::oct << c.mode;
        if (!c.replaced) {
            EXPECT_EQ(errno, EACCES) << std::oct << c.mode;
            EXPECT_EQ(writer.error(), EACCES) << std::oct << c.mode;
        }
        ::chmod(target.c_str(), 0600);
        EXPECT_EQ(ReadBytes(QString::fromStdString(target)), c.replaced ? "new" : old) << std::oct << c.mode;
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Tickets.Txt"}) << std::oct << c.mode;
    }
}

TEST_F(SafeFileWriterTest, WriteFileSafelyReplacesAWholeFile) {
    for (const std::string& bytes : {std::string(), std::string("a\r\nb\r\n"), Pattern(3 << 20, 3)}) {
        WriteBytes(QString::fromStdString(target), old);
        EXPECT_TRUE(WriteFileSafely(target, bytes));
        EXPECT_EQ(ReadBytes(QString::fromStdString(target)), bytes);
    }
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Tickets.Txt"});
}

// The Data folder, which holds the scratch-file list and the journals, is cleaned by the names of
// its files: before a file there is rewritten, what killed writers of it left goes.
TEST_F(SafeFileWriterTest, LeftoversOfAKilledWriterGoBeforeTheFileIsRewrittenAndNothingElse) {
    // A writer of the store killed in the middle of its work: its temporary file stays behind.
    const QString data = dir.file(QStringLiteral("Data/"));
    ASSERT_TRUE(QDir().mkpath(data));
    target = (data + QStringLiteral("Tickets.Txt")).toStdString();
    WriteBytes(QString::fromStdString(target), old);
    const pid_t child = ForkAlone();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeFileWriter writer(target, 4096);
        writer.write(Pattern(5 * 4096, 4));
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = FolderEntries(data);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].substr(0, 17), ".Tickets.Txt.tmp-") << left[0];

    // Names that only resemble the pattern, another target's leftover and what is not a file stay.
    const std::vector<std::string> others{".Other.Txt.tmp-abc123",
                                          ".Tickets.Txt.tmp-abc12",
                                          ".Tickets.Txt.tmp-abc1234",
                                          ".Tickets.Txt.tmp-ab.123",
                                          ".tmp-abc123",
                                          "Tickets.Txt.tmp-abc123",
                                          "x.Tickets.Txt.tmp-abc123"};
    for (const std::string& name : others)
        WriteBytes(data + QString::fromStdString(name), "keep");
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral(".Tickets.Txt.tmp-dir123")));
    ASSERT_EQ(::symlink(target.c_str(), (data + QStringLiteral(".Tickets.Txt.tmp-lnk123")).toLocal8Bit()), 0);

    // A writer at work holds its own temporary file: a second writer of the same file leaves it.
    SafeFileWriter working(target, 4096);
    working.write("from the writer at work");
    EXPECT_TRUE(WriteFileSafely(target, "new"));
    EXPECT_EQ(ReadBytes(QString::fromStdString(target)), "new");
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {".Tickets.Txt.tmp-dir123", ".Tickets.Txt.tmp-lnk123", "Tickets.Txt"});
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> now = FolderEntries(data);
    EXPECT_EQ(std::count(now.begin(), now.end(), left[0]), 0) << "the killed writer's file is gone";
    std::vector<std::string> unexpected;
    std::set_difference(now.begin(), now.end(), expected.begin(), expected.end(),
                        std::back_inserter(unexpected));
    ASSERT_EQ(unexpected.size(), 1u) << "the working writer's file is kept";
    EXPECT_EQ(unexpected[0].substr(0, 17), ".Tickets.Txt.tmp-");

    ASSERT_TRUE(working.commit());
    EXPECT_EQ(ReadBytes(QString::fromStdString(target)), "from the writer at work");
    EXPECT_EQ(FolderEntries(data), expected);
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(target), 0);
}

// A child forked from a process that has drawn names draws names of its own: the two never pick
// the same temporary name, so neither takes the other's leftovers for its own.
TEST_F(SafeFileWriterTest, AForkedChildAndItsParentDrawDifferentNames) {
    for (int round = 0; round < 20; ++round) {
        SafeFileWriter(target).discard(); // the parent has drawn a name before the fork
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ForkAlone();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SafeFileWriter writer(target);
            const std::string name = writer.temporaryPath();
            writer.discard();
            ::_exit(::write(pipe[1], name.data(), name.size()) == static_cast<ssize_t>(name.size()) ? 0 : 1);
        }
        ::close(pipe[1]);
        char buffer[4096];
        const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
        ::close(pipe[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_GT(n, 0);
        SafeFileWriter parents(target);
        EXPECT_NE(parents.temporaryPath(), std::string(buffer, static_cast<std::size_t>(n))) << round;
    }
}

// The digest a writer builds as it writes: the content's, however the bytes came in.
TEST_F(SafeFileWriterTest, TheDigestIsTheContentsHoweverTheBytesCameIn) {
    const std::string bytes = Pattern(5 * 4096 + 17, 3);
    // A piece of a megabyte or more is digested on a thread of its own beside its write.
    const std::string large = Pattern((3 << 20) + 4099, 7);
    struct Case {
        const char* name;
        std::function<void(SafeFileWriter&)> write;
    } cases[] = {
        {"one write", [&](SafeFileWriter& w) { w.write(bytes); }},
        {"byte by byte",
         [&](SafeFileWriter& w) {
             for (const char c : bytes)
                 w.put(c);
         }},
        {"small and large pieces",
         [&](SafeFileWriter& w) {
             w.write(std::string_view(bytes).substr(0, 100));
             w.write(std::string_view(bytes).substr(100, 3 * 4096));
             w.write(std::string_view(bytes).substr(100 + 3 * 4096));
         }},
        {"large pieces, beside their writes",
         [&](SafeFileWriter& w) {
             w.write(std::string_view(large).substr(0, 1 << 20));
             w.write(std::string_view(large).substr(1 << 20));
         }},
        {"by name, as a library writes",
         [&](SafeFileWriter& w) { WriteBytes(QString::fromStdString(w.temporaryPath()), bytes); }},
    };
    for (const auto& c : cases) {
        SafeFileWriter writer(target, 4096);
        c.write(writer);
        ASSERT_TRUE(writer.finish()) << c.name;
        ASSERT_TRUE(writer.digest()) << c.name;
        EXPECT_EQ(writer.digest(), DigestOfFile(writer.temporaryPath())) << c.name;
        ASSERT_TRUE(writer.commit()) << c.name;
        EXPECT_EQ(writer.digest(), DigestOfFile(target)) << c.name;
    }
    WriteBytes(QString::fromStdString(target), bytes + "x");
    SafeFileWriter writer(target, 4096);
    writer.write(bytes);
    ASSERT_TRUE(writer.finish());
    EXPECT_NE(writer.digest(), DigestOfFile(target)) << "another content";
}
