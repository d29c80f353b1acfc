// The one wording of a full disk.
#include "platform/DiskFull.h"

#include <gtest/gtest.h>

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

} // namespace
