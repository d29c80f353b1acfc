// The one wording of a full disk.
#include "platform/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include <cerrno>

namespace {

TEST(DiskFull, FullDiskAndUsedUpQuotaAreFullAndNothingElseIs) {
    EXPECT_TRUE(IsDiskFull(ENOSPC));
    EXPECT_TRUE(IsDiskFull(EDQUOT));
    EXPECT_FALSE(IsDiskFull(0));
    EXPECT_FALSE(IsDiskFull(EACCES));
    EXPECT_FALSE(IsDiskFull(EIO));
}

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
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = QDir::cleanPath(dir.path());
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
        {old, EACCES, QStringLiteral("the tickets"), {}, QStringLiteral("plain")},
        {old, 0, {}, {}, QStringLiteral("plain")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureText(c.path, c.error, QStringLiteral("plain"), c.what, c.outcome), c.expected)
            << c.error;
    EXPECT_EQ(WriteFailureText(old.toStdString(), EIO, std::string("plain")), "plain");
    EXPECT_THROW(ThrowWriteFailure(old, ENOSPC, QStringLiteral("plain")), std::runtime_error);
}

TEST(DiskFull, ALoadIsSaidAsALoad) {
    EXPECT_EQ(
        DiskFullLoadMessage("/data/Data", "the tickets of week1.Tck", "The tickets are unchanged."),
        "The disk that holds /data/Data is full: the tickets of week1.Tck could not be loaded. The tickets "
        "are unchanged. Make room on that disk, then try again.");
}

} // namespace
