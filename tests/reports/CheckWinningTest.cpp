// The winnings check's work: the matches of a ticket, the relation, the row texts, the scan of a
// store and the rows it leaves in table CheckWinning.
#include "reports/CheckWinning.h"

#include "common/ParseRangeList.h"
#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Row {
    std::string hitNo, ticketNo, numbers, matched;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) {
    *os << '[' << r.hitNo << '|' << r.ticketNo << '|' << r.numbers << '|' << r.matched << ']';
}

// A main database of its own in a scratch folder, with the store beside it.
class CheckDatabase {
public:
    CheckDatabase() {
        CreateMainDatabase(path(QStringLiteral("main.mdb")));
        db.Open(path(QStringLiteral("main.mdb")));
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    std::string store() const { return path(QStringLiteral("Tickets.Txt")).toStdString(); }
    void writeStore(const std::string& bytes) const {
        QFile file(QString::fromStdString(store()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::vector<Row> rows() {
        Query q(db, QStringLiteral("select * from CheckWinning order by rowid"));
        q.Open();
        std::vector<Row> out;
        for (; !q.Eof(); q.Next())
            out.push_back({q.FieldText(0).toStdString(), q.FieldText(1).toStdString(),
                           q.FieldText(2).toStdString(), q.FieldText(3).toStdString()});
        return out;
    }
    std::optional<std::uint64_t> run(const char* winning, MatchRelation relation, int target, int drawn,
                                     int bonus = 0) {
        return RunWinningCheck(db, store(), {ParseRangeList(winning), relation, target, drawn, bonus});
    }

    QTemporaryDir dir;
    Connection db{QStringLiteral("check-test")};
};

// Six-number tickets: the third tagged as failed, the fourth empty, one holding 05 twice.
const std::string kSixes = StoreBytes({TicketBytes({1, 2, 3, 4, 5, 6}), TicketBytes({1, 2, 3, 10, 11, 12}),
                                       TicketBytes({7, 8, 9, 10, 11, 12}, 'y'), TicketBytes({}),
                                       TicketBytes({5, 5, 20, 30, 40, 49})});

TEST(CheckWinning, SixNumberLotteryRelationsCountsAndTexts) {
    const struct {
        const char* winning;
        MatchRelation relation;
        int target;
        std::vector<Row> rows;
    } cases[] = {
        {"01 02 03 04 05 06", MatchRelation::Equal, 6, {{"1", "1", "01 02 03 04 05 06 ", "6"}}},
        {"01 02 03 04 05 06",
         MatchRelation::GreaterOrEqual,
         1,
         {{"1", "1", "01 02 03 04 05 06 ", "6"},
          {"2", "2", "01 02 03 10 11 12 ", "3"},
          {"3", "5", "05 05 20 30 40 49 ", "1"}}},
        {"01 02 03 04 05 06", MatchRelation::Greater, 3, {{"1", "1", "01 02 03 04 05 06 ", "6"}}},
        {"01 02 03 04 05 06",
         MatchRelation::Less,
         1,
         {{"1", "3", "07 08 09 10 11 12 ", "0"}, {"2", "4", "", "0"}}},
        {"01 02 03 04 05 06",
         MatchRelation::LessOrEqual,
         1,
         {{"1", "3", "07 08 09 10 11 12 ", "0"}, {"2", "4", "", "0"}, {"3", "5", "05 05 20 30 40 49 ", "1"}}},
        // A number written twice counts twice; a ticket's repeated number counts once.
        {"05 05 10",
         MatchRelation::Equal,
         2,
         {{"1", "1", "01 02 03 04 05 06 ", "2"}, {"2", "5", "05 05 20 30 40 49 ", "2"}}},
        {"10-12",
         MatchRelation::Equal,
         3,
         {{"1", "2", "01 02 03 10 11 12 ", "3"}, {"2", "3", "07 08 09 10 11 12 ", "3"}}},
        // Numbers beyond the pool are taken and never match.
        {"99 49", MatchRelation::GreaterOrEqual, 1, {{"1", "5", "05 05 20 30 40 49 ", "1"}}},
        // An empty winning text: every ticket has 0 matches.
        {"", MatchRelation::Equal, 6, {}},
    };
    for (const auto& c : cases) {
        CheckDatabase d;
        d.writeStore(kSixes);
        const auto listed = d.run(c.winning, c.relation, c.target, 6);
        ASSERT_TRUE(listed.has_value()) << c.winning;
        EXPECT_EQ(*listed, c.rows.size()) << c.winning;
        EXPECT_EQ(d.rows(), c.rows) << c.winning << " relation " << static_cast<int>(c.relation) << " "
                                    << c.target;
    }
}

TEST(CheckWinning, FivePlusOneSplitsTicketsAndWinningNumbersAlike) {
    const struct {
        std::vector<int> winning;
        std::vector<int> ticket;
        const char* matched;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, "5 + 1"},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, "5 + 0"},
        // A main number found only among the bonus numbers, and the other way round, does not count.
        {{1, 2, 3, 4, 5, 6}, {6, 2, 3, 4, 5, 1}, "4 + 0"},
        // A ticket without bonus numbers is all main.
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, "5 + 0"},
        // Winning numbers without the bonus ball: all main, no bonus.
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, "5 + 0"},
        {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 1}, "0 + 0"},
        // A longer drawing (bonus numbers of earlier rules): its first 5 are its main numbers, all
        // after them bonus numbers.
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, "5 + 1"},
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 6, 7}, "4 + 1"},
    };
    for (const auto& c : cases) {
        const TicketMatch m = CountMatches(c.winning, c.ticket, 5, 1);
        EXPECT_EQ(MatchedText(m, 1), c.matched) << ::testing::PrintToString(c.ticket);
    }
    EXPECT_EQ(MatchedText({3, 0}, 0), "3");

    // The bonus count takes no part in the test.
    CheckDatabase d;
    d.writeStore(StoreBytes(
        {TicketBytes({1, 2, 3, 4, 5, 9}), TicketBytes({1, 2, 3, 4, 5, 6}), TicketBytes({1, 2, 3, 4, 7, 6})}));
    d.run("01 02 03 04 05 06", MatchRelation::Equal, 5, 5, 1);
    EXPECT_EQ(d.rows(), (std::vector<Row>{{"1", "1", "01 02 03 04 05 09 ", "5 + 0"},
                                          {"2", "2", "01 02 03 04 05 06 ", "5 + 1"}}));
}

// A drawing of earlier rules with 6 main numbers and 2 bonus numbers, checked in a 6 of 49 + 1
// lottery: its first 6 numbers are its main numbers, whatever follows them.
TEST(CheckWinning, ADrawingsFirstNumbersUpToTheDrawnCountAreItsMainNumbers) {
    const std::vector<int> sixPlusTwo{6, 28, 32, 37, 38, 45, 40, 12};
    const struct {
        std::vector<int> ticket;
        const char* matched;
    } cases[] = {
        {{6, 28, 32, 37, 38, 40}, "5 + 0"},
        {{1, 2, 3, 4, 5, 40}, "0 + 0"},
        {{6, 28, 32, 37, 38, 45}, "6 + 0"},
        {{6, 28, 32, 37, 38, 45, 40}, "6 + 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchedText(CountMatches(sixPlusTwo, c.ticket, 6, 1), 1), c.matched)
            << ::testing::PrintToString(c.ticket);
    CheckDatabase d;
    d.writeStore(StoreBytes({TicketBytes({6, 28, 32, 37, 38, 40}), TicketBytes({1, 2, 3, 4, 5, 40})}));
    d.run("06 28 32 37 38 45 40 12", MatchRelation::GreaterOrEqual, 0, 6, 1);
    EXPECT_EQ(d.rows(), (std::vector<Row>{{"1", "1", "06 28 32 37 38 40 ", "5 + 0"},
                                          {"2", "2", "01 02 03 04 05 40 ", "0 + 0"}}));
}

TEST(CheckWinning, TicketNumbersCountEveryTicketAcrossPagesAndThreads) {
    // 250 tickets on three pages; every tenth one holds 77.
    std::vector<std::string> tickets;
    for (int i = 1; i <= 250; ++i)
        tickets.push_back(TicketBytes({i % 10 == 0 ? 77 : 1, 2, 3}, i % 3 == 0 ? 'y' : 't'));
    const std::string store = StoreBytes(tickets);
    for (unsigned threads : {1U, 3U, 8U}) {
        std::vector<std::uint64_t> numbers;
        std::vector<std::uint64_t> progress;
        // Small chunks are not offered by the scan itself; many tickets per chunk is the usual case,
        // and the ordinals must not depend on the thread count.
        const std::uint64_t listed = ScanWinningTickets(
            store.data(), store.data() + store.size(), {{77}, MatchRelation::Equal, 1, 3, 0},
            [&](const CheckHit& hit) { numbers.push_back(hit.ticketNo); },
            [&](std::uint64_t checked) { progress.push_back(checked); }, threads);
        EXPECT_EQ(listed, 25u);
        ASSERT_EQ(numbers.size(), 25u);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], 10 * (i + 1)) << threads;
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 250u);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    }
}

TEST(CheckWinning, AnEmptyStoreChangesNothingAndAnUnreadableOneFails) {
    CheckDatabase d;
    d.db.Exec(QStringLiteral("insert into CheckWinning values ('1', '7', '01 ', '1')"));
    d.writeStore("");
    EXPECT_FALSE(d.run("01", MatchRelation::Equal, 1, 6).has_value());
    EXPECT_EQ(d.rows().size(), 1u);
    QFile::remove(QString::fromStdString(d.store()));
    QDir().mkdir(QString::fromStdString(d.store())); // a folder in the store's place cannot be read
    EXPECT_THROW(d.run("01", MatchRelation::Equal, 1, 6), TicketsError);
    EXPECT_EQ(d.rows().size(), 1u);
}

TEST(CheckWinning, AFailedWriteKeepsTheOldRows) {
    CheckDatabase d;
    d.writeStore(kSixes);
    d.run("01 02 03", MatchRelation::Equal, 3, 6);
    const std::vector<Row> before = d.rows();
    ASSERT_EQ(before.size(), 2u);
    // A trigger stands in for a disk that fails at the second row.
    d.db.Exec(QStringLiteral("create trigger fail before insert on CheckWinning when new.HitNo = '2' "
                             "begin select raise(abort, 'disk full'); end"));
    EXPECT_THROW(d.run("01 02 03 04 05 06", MatchRelation::GreaterOrEqual, 0, 6), DatabaseError);
    EXPECT_EQ(d.rows(), before);
}

TEST(CheckWinning, RowTextsOfNumbers) {
    EXPECT_EQ(CheckNumbersText(std::vector<int>{1, 9, 10, 80, 100}), "01 09 10 80 100 ");
    EXPECT_EQ(CheckNumbersText(std::vector<int>{}), "");
    for (int target : {0, 3, 6}) {
        EXPECT_EQ(RelationHolds(MatchRelation::Greater, 3, target), 3 > target);
        EXPECT_EQ(RelationHolds(MatchRelation::Less, 3, target), 3 < target);
        EXPECT_EQ(RelationHolds(MatchRelation::Equal, 3, target), 3 == target);
        EXPECT_EQ(RelationHolds(MatchRelation::GreaterOrEqual, 3, target), 3 >= target);
        EXPECT_EQ(RelationHolds(MatchRelation::LessOrEqual, 3, target), 3 <= target);
    }
}

} // namespace
