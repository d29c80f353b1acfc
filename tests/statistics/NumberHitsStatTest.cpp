// The Lotto Number Hits page.
#include "statistics/NumberHitsStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

QString Line(const char* number, int hits) {
    return QStringLiteral(" %1           %2").arg(QLatin1String(number)).arg(hits);
}

// The report's lines.
QStringList ReportLines(const StatisticInput& input) {
    return QString::fromStdString(CalcNumberHitsStat(input)).split(QLatin1Char('\n'));
}

TEST(NumberHitsStat, NoDrawingTaken) {
    EXPECT_EQ(CalcNumberHitsStat(Input({}, {1, 2, 3, 4, 5, 6}, 6)), "Numbers  Hits\n"
                                                                    " 01           0\n"
                                                                    " 02           0\n"
                                                                    " 03           0\n"
                                                                    " 04           0\n"
                                                                    " 05           0\n"
                                                                    " 06           0\n"
                                                                    "\n"
                                                                    "Numbers from hot to cold Sort:\n"
                                                                    "01 02 03 04 05 06 ");
}

// No position marked: nothing is counted, as when no drawing is taken.
TEST(NumberHitsStat, NoPositionMarked) {
    EXPECT_EQ(CalcNumberHitsStat(Input({"01 02 03 04 05 06"}, {}, 6)), CalcNumberHitsStat(Input({}, {}, 6)));
}

TEST(NumberHitsStat, MostHitsFirstTiesAscending) {
    const QStringList lines = ReportLines(
        Input({"05 03 01 02 07 09", "03 05 10 11 12 13", "05 01 02 03 04 06"}, {1, 2, 3, 4, 5, 6}, 13));
    ASSERT_EQ(lines.size(), 13 + 4);
    EXPECT_EQ(lines.mid(1, 6), (QStringList{Line("03", 3), Line("05", 3), Line("01", 2), Line("02", 2),
                                            Line("04", 1), Line("06", 1)}));
    EXPECT_EQ(lines.back(), "03 05 01 02 04 06 07 09 10 11 12 13 08 ");
}

// The numbers 1 to 80 are counted and the first 49 of them listed: 50 to 53 and 80, drawn when the
// lottery drew higher numbers, lead the block and push the least drawn, highest of the lottery's
// numbers (45 to 49) out. Values above 80 or below 1 count nowhere. A numbers text ending in a blank
// is read like any other.
TEST(NumberHitsStat, NumbersAboveTheHighestAreListedByTheirHits) {
    const QStringList lines = ReportLines(Input({"50 51 52 53 80 81 ", " 50 51 52 53 80 00"}));
    ASSERT_EQ(lines.size(), 49 + 4);
    EXPECT_EQ(lines.mid(1, 6), (QStringList{Line("50", 2), Line("51", 2), Line("52", 2), Line("53", 2),
                                            Line("80", 2), Line("01", 0)}));
    for (int n = 1; n <= 44; ++n)
        EXPECT_EQ(lines[n + 5], QStringLiteral(" %1           0").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(lines[50], "");
    EXPECT_EQ(lines[51], "Numbers from hot to cold Sort:");
    EXPECT_TRUE(lines[52].startsWith(QStringLiteral("50 51 52 53 80 01 02 ")));
    EXPECT_TRUE(lines[52].endsWith(QStringLiteral(" 43 44 ")));
}

} // namespace
