// The range of drawings chosen by From and To items.
#include "data/DrawingsRange.h"
#include "support/DrawingsRead.h"

#include <gtest/gtest.h>

namespace {

// Builds one line for each day of January 2020, so the row at index k carries the date
// 1/(k+1)/2020 and the number k+1 first: index 2 gives "1/3/2020 03 10 20".
QStringList Lines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("1/%1/2020 %2 10 20").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    return lines;
}

// Reduces rows to their dates in the order given, so one comparison checks both which rows were
// chosen and their order.
QStringList Keys(const std::vector<DrawingRow>& rows) {
    QStringList keys;
    for (const DrawingRow& row : rows)
        keys << row.dateKey;
    return keys;
}

// A row holds the drawing as read: its date, its numbers, and their text as the file stores them.
TEST(DrawingsRange, RowsHoldTheDrawingsAsRead) {
    const std::vector<DrawingRow> rows = DrawingRowsOf(ReadDrawings({"1/2/2020 01 02 ", "3/4/2021  5"}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dateKey, "1/2/2020");
    EXPECT_EQ(rows[0].numbersText, "01 02");
    EXPECT_EQ(rows[0].numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(rows[1].dateKey, "3/4/2021");
    EXPECT_EQ(rows[1].numbersText, "05");
    EXPECT_EQ(rows[1].numbers, std::vector<int>{5});
}

TEST(DrawingsRange, DefaultIsTheLastTwentyOrAllThereAre) {
    struct Case {
        int drawings, from, to;
    };
    // With 25 drawings the first item is 25 - 20 = 5 and the last 24. With 20 or fewer the range
    // starts at 0, and with none both ends are -1.
    for (const Case& c : {Case{25, 5, 24}, Case{20, 0, 19}, Case{7, 0, 6}, Case{1, 0, 0}, Case{0, -1, -1}}) {
        const DrawingRangeItems items = DefaultDrawingRange(c.drawings);
        EXPECT_EQ(items.from, c.from) << c.drawings;
        EXPECT_EQ(items.to, c.to) << c.drawings;
    }
}

TEST(DrawingsRange, BetweenFollowsTheChosenItems) {
    QStringList lines = Lines(6);
    lines[3] = QStringLiteral("1/2/2020 44 45"); // a date repeated: the item picks the line
    const std::vector<DrawingRow> rows = DrawingRowsOf(ReadDrawings(lines));
    struct Case {
        int from, to;
        QStringList keys;
    };
    // Both ends belong to the range, and ends given the wrong way round still select in file
    // order: 4 to 1 gives rows 1 to 4. An end outside 0 to 5 selects nothing and is not moved to
    // the nearest row.
    const QList<Case> cases = {
        {0, 5, {"1/1/2020", "1/2/2020", "1/3/2020", "1/2/2020", "1/5/2020", "1/6/2020"}},
        {2, 2, {"1/3/2020"}},
        {4, 1, {"1/2/2020", "1/3/2020", "1/2/2020", "1/5/2020"}},
        {3, 4, {"1/2/2020", "1/5/2020"}},
        {-1, 5, {}},
        {0, 6, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Keys(DrawingsBetween(rows, c.from, c.to)), c.keys) << c.from << "-" << c.to;
    // Rows 1 and 3 share the date 1/2/2020, so only the numbers show that the item's index and not
    // its date picked the line.
    EXPECT_EQ(DrawingsBetween(rows, 3, 3)[0].numbersText, "44 45");
}

} // namespace
