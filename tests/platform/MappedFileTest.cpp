// The read-only file view.
#include "support/TestProgramDir.h"

#include "platform/MappedFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Checks MappedFile against real files in a temporary folder: each test writes bytes, opens a view
// by path and compares its size and its begin-to-end range with what was written. Opening goes
// through the constructor or through open(), and a view can be reopened on another path. The later
// tests cover empty files, paths that cannot be opened, reuse of one view, replacement of the file
// under an open view and sizes past 32 bits.
TEST(MappedFile, ShowsAFileBytesAndSize) {
    TestProgramDir dir(false);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"one byte", "x"},
        {"text with line ends", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"},
        {"NULs and high bytes", std::string("\0\xff\0\x80z", 5)},
        {"more than a page", std::string(3 * 4096 + 7, '\x5a') + "end"},
    };
    for (const auto& c : cases) {
        const QString path = dir.file(QStringLiteral("Tickets.Txt"));
        WriteBytes(path, c.bytes);
        // The view is local to the loop body, so it is gone before the next pass rewrites the same
        // path.
        MappedFile view(path.toStdString());
        ASSERT_TRUE(view.isOpen()) << c.name;
        ASSERT_EQ(view.size(), c.bytes.size()) << c.name;
        ASSERT_NE(view.data(), nullptr) << c.name;
        EXPECT_EQ(view.data(), view.begin()) << c.name;
        // Building the string from the two ends keeps embedded NULs; from the pointer alone, the
        // third case would stop at length 0 instead of 5.
        EXPECT_EQ(std::string(view.begin(), view.end()), c.bytes) << c.name;
    }
}

TEST(MappedFile, AnEmptyFileIsAnEmptyView) {
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("empty"));
    WriteBytes(path, "");
    MappedFile view;
    EXPECT_TRUE(view.open(path.toStdString()));
    // Being open is separate from having data: here data() is null although the open succeeded.
    EXPECT_TRUE(view.isOpen());
    EXPECT_EQ(view.size(), 0u);
    EXPECT_EQ(view.data(), nullptr);
    EXPECT_EQ(view.begin(), view.end());
}

TEST(MappedFile, AMissingFileOrAFolderCannotBeOpened) {
    TestProgramDir dir(false);
    QDir().mkpath(dir.file(QStringLiteral("Drawings")));
    for (const QString& path : {dir.file(QStringLiteral("missing")), dir.file(QStringLiteral("Drawings")),
                                dir.file(QStringLiteral("missing/x")), QString()}) {
        MappedFile view;
        EXPECT_FALSE(view.open(path.toStdString())) << path.toStdString();
        EXPECT_FALSE(view.isOpen());
        EXPECT_EQ(view.size(), 0u);
        EXPECT_EQ(view.data(), nullptr);
    }
}

TEST(MappedFile, OpeningAnotherFileOrFailingDropsTheOldView) {
    TestProgramDir dir(false);
    WriteBytes(dir.file(QStringLiteral("a")), "first file");
    WriteBytes(dir.file(QStringLiteral("b")), "second");
    MappedFile view(dir.file(QStringLiteral("a")).toStdString());
    ASSERT_EQ(view.size(), 10u);
    ASSERT_TRUE(view.open(dir.file(QStringLiteral("b")).toStdString()));
    EXPECT_EQ(std::string(view.begin(), view.end()), "second");
    // A failed open also lets go of "second", leaving the view closed with size 0.
    EXPECT_FALSE(view.open(dir.file(QStringLiteral("missing")).toStdString()));
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(view.size(), 0u);
    // Closing a view that is already closed must be harmless.
    view.close();
    EXPECT_FALSE(view.isOpen());
}

TEST(MappedFile, TheViewOutlivesTheFileName) {
    // The store may be replaced while a view is open: the view keeps showing the old bytes.
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("Tickets.Txt"));
    WriteBytes(path, "old bytes");
    MappedFile view(path.toStdString());
    // Removing the name first makes the next write create a new file, rather than change the bytes
    // of the one being viewed.
    ASSERT_TRUE(QFile::remove(path));
    WriteBytes(path, "new");
    EXPECT_EQ(std::string(view.begin(), view.end()), "old bytes");
}

TEST(MappedFile, SizesBeyondFourGigabytesAreKept) {
    // A sparse file: 5 GiB of holes and three bytes at the end, so nothing large is written.
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("large"));
    // Widened before the shift, since 5 << 30 does not fit a 32-bit int; the size is 5368709123.
    const qint64 size = (qint64(5) << 30) + 3;
    {
        // The inner block closes the file, flushing its buffered bytes, before the view opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!file.resize(size - 3) || !file.seek(size - 3) || file.write("end", 3) != 3)
            GTEST_SKIP() << "this file system cannot hold a sparse file of 5 GiB";
    }
    MappedFile view(path.toStdString());
    ASSERT_TRUE(view.isOpen());
    // A size cut to 32 bits would come out as 1073741827.
    EXPECT_EQ(view.size(), std::uint64_t(size));
    EXPECT_EQ(std::string(view.end() - 3, view.end()), "end");
    EXPECT_EQ(view.data()[(qint64(4) << 30) + 1], '\0');
}
