// The tickets numbers statistics' work: combination counts, the row texts and the nsStat rows.
#include "reports/NumbersStatistics.h"

#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

CombinationCounts Count(const std::string& store, int maxNumber, int k, unsigned threads = 0) {
    return CountTicketCombinations(store.data(), store.data() + store.size(), maxNumber, k, threads);
}

// The count of one combination, found by its text.
std::uint64_t CountOf(const CombinationCounts& counts, const std::string& text) {
    // The counts carry no keys: counts[row] belongs to the combination that ForEachCombination
    // gives as its row-th, from 0. The two orders must stay the same, or each lookup here reads
    // another combination's count. A text that matches no combination gives UINT64_MAX, so a
    // mistyped one cannot pass for a count of 0.
    std::size_t row = 0;
    std::uint64_t found = UINT64_MAX;
    ForEachCombination(counts.maxNumber, counts.k, [&](std::span<const int> c) {
        if (CombinationText(c) == text)
            found = counts.counts[row];
        ++row;
    });
    return found;
}

// The tickets share just 1 and 2, so 01 02 is the one pair counted twice. The second is tagged y
// and counts all the same.
const std::string kTwoTickets =
    StoreBytes({TicketBytes({1, 2, 3, 4, 5, 6}), TicketBytes({1, 2, 7, 8, 9, 10}, 'y')});

TEST(NumbersStatistics, TheTwoTicketExample) {
    const CombinationCounts pairs = Count(kTwoTickets, 49, 2);
    // 49 numbers make 49 * 48 / 2 = 1176 pairs, and each has its entry even when no ticket holds
    // it.
    ASSERT_EQ(pairs.counts.size(), 1176u);
    // The total adds up the counts, not the tickets: six numbers make 15 pairs, and two tickets
    // give 30. Percentages are taken of this sum, so 2 of 30 is 6.67%.
    EXPECT_EQ(pairs.total, 30u);
    EXPECT_EQ(CountOf(pairs, "01 02"), 2u);
    EXPECT_EQ(CountOf(pairs, "01 03"), 1u);
    EXPECT_EQ(CountOf(pairs, "07 08"), 1u);
    EXPECT_EQ(CountOf(pairs, "03 07"), 0u);
    EXPECT_EQ(PercentText(2, pairs.total), "6.67%");
    // Row 274 is (7, 8): 48 + 47 + 46 + 45 + 44 + 43 pairs start with 1 to 6.
    std::size_t row = 0;
    std::string text274;
    ForEachCombination(49, 2, [&](std::span<const int> c) {
        // Adding before the comparison numbers the rows from 1. The six sums come to 273, so row
        // 274 is the first that starts with 7.
        if (++row == 274)
            text274 = CombinationText(c);
    });
    EXPECT_EQ(text274, "07 08");

    const CombinationCounts singles = Count(kTwoTickets, 49, 1);
    EXPECT_EQ(singles.total, 12u);
    EXPECT_EQ(CountOf(singles, "01"), 2u);
    EXPECT_EQ(CountOf(singles, "49"), 0u);
}

TEST(NumbersStatistics, ATicketCountsOnlyForCombinationsItHoldsWhole) {
    // 05 twice: once for (5), never for (5, 33); numbers beyond the pool count for nothing.
    const std::string store = StoreBytes({TicketBytes({5, 5, 20}), TicketBytes({50, 60, 70})});
    const CombinationCounts singles = Count(store, 49, 1);
    EXPECT_EQ(CountOf(singles, "05"), 1u);
    // The total follows the same rule as the counts: 05 and 20 give 2, with nothing for the second
    // 05 or for 50, 60 and 70.
    EXPECT_EQ(singles.total, 2u);
    const CombinationCounts pairs = Count(store, 49, 2);
    EXPECT_EQ(CountOf(pairs, "05 33"), 0u);
    EXPECT_EQ(CountOf(pairs, "05 20"), 1u);
    EXPECT_EQ(pairs.total, 1u);
    const CombinationCounts triples = Count(store, 49, 3);
    // Two different numbers make no triple, so the total is 0, and the percentage must then be
    // 0.00% and not a division by zero.
    EXPECT_EQ(triples.total, 0u);
    EXPECT_EQ(PercentText(0, triples.total), "0.00%");
}

TEST(NumbersStatistics, CombinationOrderAndTexts) {
    std::vector<std::string> texts;
    ForEachCombination(49, 3, [&](std::span<const int> c) { texts.push_back(CombinationText(c)); });
    // 49 * 48 * 47 / 6 = 18424 triples, in ascending order with the last number running fastest.
    ASSERT_EQ(texts.size(), 18424u);
    EXPECT_EQ(texts.front(), "01 02 03");
    EXPECT_EQ(texts[1], "01 02 04");
    // The triples that start with 01 02 end in 03 to 49, which is 47 of them at indexes 0 to 46;
    // index 47 is where the second number moves on.
    EXPECT_EQ(texts[47], "01 03 04");
    EXPECT_EQ(texts.back(), "47 48 49");
    std::size_t none = 0;
    // Three numbers cannot be drawn from a pool of two, so the callback is not called at all.
    ForEachCombination(2, 3, [&](std::span<const int>) { ++none; });
    EXPECT_EQ(none, 0u);
}

TEST(NumbersStatistics, PercentsInSinglePrecision) {
    // 1 of 160 is 0.625% and 7 of 160 is 4.375%, both exactly halfway between two texts, yet the
    // first goes up and the second down. No single rule for halves gives both: they come from
    // single-precision arithmetic, and a change to double or integer arithmetic can alter them.
    const struct {
        std::uint64_t count, total;
        const char* text;
    } cases[] = {{1, 160, "0.63%"}, {7, 160, "4.37%"}, {1, 3, "33.33%"},
                 {3, 3, "100.00%"}, {0, 7, "0.00%"},   {0, 0, "0.00%"}};
    for (const auto& c : cases)
        EXPECT_EQ(PercentText(c.count, c.total), c.text) << c.count << "/" << c.total;
}

TEST(NumbersStatistics, ThreadsGiveTheSameCounts) {
    const std::string store = StoreBytes(SampleTickets(700));
    for (int k : {1, 2, 3}) {
        // The run on one thread is the yardstick, compared entry by entry with five threads. The
        // check that its total is above 0 keeps two tables of zeros from passing as equal.
        const CombinationCounts one = Count(store, 80, k, 1);
        EXPECT_EQ(Count(store, 80, k, 5).counts, one.counts) << k;
        EXPECT_GT(one.total, 0u) << k;
    }
}

TEST(NumbersStatistics, CountsMatchATicketByTicketCountUpToEighty) {
    // Numbers on both sides of 64 and at the ends of the pool, a repeat and numbers past it.
    const std::vector<std::vector<int>> tickets = {{1, 2, 3, 63, 64, 65},
                                                   {80, 79, 64, 63, 1},
                                                   {5, 5, 64, 80, 81, 0},
                                                   {40, 41, 42, 43, 44, 45, 46},
                                                   {2, 64},
                                                   {},
                                                   {63, 64, 65, 80},
                                                   {10, 20, 30, 40, 50, 60, 70, 80}};
    std::vector<std::string> bytes;
    for (const std::vector<int>& ticket : tickets)
        bytes.push_back(TicketBytes(ticket));
    const std::string store = StoreBytes(bytes);
    // With a pool of 64 the tickets' 65, 79 and 80 must drop out; with 80 they count. 0 and 81 lie
    // outside both.
    for (int maxNumber : {64, 80})
        for (int k : {1, 2, 3}) {
            const CombinationCounts counts = Count(store, maxNumber, k);
            std::size_t row = 0;
            std::uint64_t total = 0;
            ForEachCombination(maxNumber, k, [&](std::span<const int> c) {
                std::uint64_t expected = 0;
                // The plain count to compare with: a ticket adds 1 when each number of the
                // combination is found in it, so the double 5 still adds 1.
                for (const std::vector<int>& ticket : tickets)
                    expected += std::all_of(c.begin(), c.end(), [&](int n) {
                        return std::find(ticket.begin(), ticket.end(), n) != ticket.end();
                    });
                // ASSERT_LT returns from this lambda and not from the test, but that is enough to
                // keep the next line from reading past the end of the counts.
                ASSERT_LT(row, counts.counts.size());
                EXPECT_EQ(counts.counts[row], expected) << CombinationText(c) << " of " << maxNumber;
                total += expected;
                ++row;
            });
            // The check inside the loop finds too few counts; this one finds entries left over
            // behind the last combination.
            EXPECT_EQ(row, counts.counts.size()) << k << " of " << maxNumber;
            EXPECT_EQ(counts.total, total) << k << " of " << maxNumber;
        }
}

// Each test gets a fixture of its own, and so a new main database in a scratch folder of its own.
class NsStatDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        CreateMainDatabase(dir.path() + QStringLiteral("/main.mdb"));
        db.Open(dir.path() + QStringLiteral("/main.mdb"));
    }
    QStringList Rows() {
        // Sorting by rowid gives the rows in the order they were inserted, which is the order
        // under test.
        Query q(db, QStringLiteral("select * from nsStat order by rowid"));
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(q.FieldText(0), q.FieldText(1), q.FieldText(2), q.FieldText(3));
        return rows;
    }
    // Declared ahead of db because members are destroyed in reverse order: the connection goes
    // before the folder that holds its file.
    ScratchDir dir;
    Connection db{QStringLiteral("nsstat-test")};
};

TEST_F(NsStatDatabase, RowsInCombinationOrderAndAFailureKeepsTheOldOnes) {
    // The counts are 1 for 01, 3 for 02 and 1 for 03, total 5, hence 20.00% and 60.00%. Numbers no
    // ticket holds get a row too, so a pool of 10 gives ten rows.
    const std::string store = StoreBytes({TicketBytes({1, 2}), TicketBytes({2, 3}), TicketBytes({2})});
    WriteCombinationRows(db, Count(store, 10, 1));
    QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], QStringLiteral("1|01|1|20.00%"));
    EXPECT_EQ(rows[1], QStringLiteral("2|02|3|60.00%"));
    EXPECT_EQ(rows[9], QStringLiteral("10|10|0|0.00%"));
    // Created after the first write, which has to succeed. The second write has 45 pairs to store
    // and breaks off at row 5, with the old rows due to be replaced and four new ones ahead of it.
    // All of that must be undone together.
    db.Exec(QStringLiteral("create trigger fail before insert on nsStat when new.RowNo = 5 "
                           "begin select raise(abort, 'disk full'); end"));
    EXPECT_THROW(WriteCombinationRows(db, Count(store, 10, 2)), DatabaseError);
    EXPECT_EQ(Rows(), rows);
}

TEST(NumbersStatistics, MissingEmptyAndUnreadableStores) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    CombinationCounts counts = CountStoreCombinations(path, 49, 1);
    // A missing store is no error: the table has its full size with a 0 for each number, just as
    // for the empty file below.
    EXPECT_EQ(counts.counts, std::vector<std::uint64_t>(49, 0));
    std::ofstream(path, std::ios::binary).close();
    counts = CountStoreCombinations(path, 49, 2);
    EXPECT_EQ(counts.counts.size(), 1176u);
    EXPECT_EQ(counts.total, 0u);
    QFile::remove(QString::fromStdString(path));
    // A folder in the store's place exists but cannot be read, and that does throw.
    QDir().mkdir(QString::fromStdString(path));
    EXPECT_THROW(CountStoreCombinations(path, 49, 1), TicketsError);
}

} // namespace
