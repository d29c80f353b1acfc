/*
 * Checks how one page of a tickets store, up to 100 tickets, is loaded into a database table as
 * rows of ID, numbers and tag. The fixture lays out a database in a scratch folder and keeps a
 * connection and a query on it. The tests write a store file, load a page through the query and
 * read the rows back from it. Whatever the page, the query must end up open on the whole table.
 */
#include "tickets/TicketPage.h"
#include "StoreBytes.h"
#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "support/TestProgramDir.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <memory>

namespace {

struct Row {
    std::string id;
    std::string tickets;
    std::string tag;
    bool operator==(const Row&) const = default;
};

// A main database laid from the schema in a scratch folder, with the tickets query on it.
class TicketPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString db = dir.path() + "/Numbrella_data.mdb";
        CreateMainDatabase(db);
        connection = std::make_unique<Connection>(QStringLiteral("tickets-page-test"));
        connection->Open(db);
        if (!connection->Handle().tables().contains(QStringLiteral("Tickets")))
            connection->Exec(QStringLiteral("create table Tickets (ID text, Tickets text, Tag text)"));
        query = std::make_unique<Query>(*connection, QStringLiteral("select * from Tickets"));
    }
    // The query was built on the connection, so it goes first.
    void TearDown() override {
        query.reset();
        connection.reset();
    }

    // Clears the rows of an earlier load, so that a test may load several pages in turn and see
    // just the last one.
    void Empty() {
        query->SetSQL(QStringLiteral("delete from Tickets"));
        query->ExecSQL();
    }

    // The checks on the query run for pages without tickets too, so an empty result must still
    // leave it open, with its record number at 0.
    std::vector<Row> Load(std::int64_t page) {
        Empty();
        LoadTicketPage(page, *query, store, QStringLiteral("Tickets"));
        EXPECT_TRUE(query->Active());
        EXPECT_EQ(query->SQL(), QStringLiteral("Select * from Tickets"));
        EXPECT_EQ(query->RecNo(), 0);
        std::vector<Row> rows;
        for (int r = 0; r < query->RecordCount(); ++r)
            rows.push_back({query->Value(r, 0).toString().toStdString(),
                            query->Value(r, 1).toString().toStdString(),
                            query->Value(r, 2).toString().toStdString()});
        return rows;
    }

    ScratchDir dir;
    // Initialised from dir, which must therefore stay declared above it.
    std::string store = dir.file("Tickets.Txt");
    std::unique_ptr<Connection> connection;
    std::unique_ptr<Query> query;
};

std::vector<std::string> Ids(const std::vector<Row>& rows) {
    std::vector<std::string> ids;
    for (const Row& row : rows)
        ids.push_back(row.id);
    return ids;
}

std::vector<std::string> IdRange(int first, int last) {
    std::vector<std::string> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(std::to_string(id));
    return ids;
}

} // namespace

// The third page is partly filled, with tickets 201 to 250. Page numbers past the end, zero and
// negative ones give no rows and no error.
TEST_F(TicketPageTest, PagesOfAStoreOfTwoHundredFiftyTickets) {
    WriteBytes(QString::fromStdString(store), StoreBytes(SampleTickets(250)));
    struct Case {
        std::int64_t page;
        std::vector<std::string> ids;
    } cases[] = {
        {1, IdRange(1, 100)}, {2, IdRange(101, 200)}, {3, IdRange(201, 250)}, {4, {}}, {0, {}}, {-1, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(Ids(Load(c.page)), c.ids) << c.page;
}

// IDs count through the whole store, so the first row of page 2 is 101. Numbers keep the store's
// order, 13 04 07, and a 'y' tag shows as "x", a 't' as a blank.
TEST_F(TicketPageTest, RowsShowNumbersAndTags) {
    // Page 2 holds tickets 101 to 103; ticket 107 of the example is its 7th row.
    std::vector<std::string> tickets = SampleTickets(100);
    tickets.push_back(TicketBytes({13, 4, 7}, 't'));
    tickets.push_back(TicketBytes({}, 'y'));
    // Tickets 103 to 106 are fillers that bring the next one to 107.
    for (int i = 0; i < 4; ++i)
        tickets.push_back(TicketBytes({1, 2}));
    tickets.push_back(TicketBytes({3, 11, 12, 30, 31, 45}, 'y'));
    WriteBytes(QString::fromStdString(store), StoreBytes(tickets));
    const std::vector<Row> rows = Load(2);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (Row{"101", "13 04 07", " "}));
    EXPECT_EQ(rows[1], (Row{"102", "", "x"}));
    EXPECT_EQ(rows[2], (Row{"103", "01 02", " "}));
    EXPECT_EQ(rows[6], (Row{"107", "03 11 12 30 31 45", "x"}));
}

// The load must work while a transaction is already open, and its rows must still be there in a
// fresh select after the commit.
TEST_F(TicketPageTest, LoadsInsideATransactionOfTheCaller) {
    WriteBytes(QString::fromStdString(store), StoreBytes(SampleTickets(3)));
    connection->Exec(QStringLiteral("begin"));
    EXPECT_EQ(Ids(Load(1)), IdRange(1, 3));
    connection->Exec(QStringLiteral("commit"));
    query->SetSQL(QStringLiteral("select * from Tickets"));
    query->Open();
    EXPECT_EQ(query->RecordCount(), 3);
}

TEST_F(TicketPageTest, MissingOrEmptyStoreGivesNoRows) {
    EXPECT_TRUE(Load(1).empty());
    WriteBytes(QString::fromStdString(store), "");
    EXPECT_TRUE(Load(1).empty());
}

TEST_F(TicketPageTest, PageOneStopsAfterItsHundredthTicket) {
    // Whatever follows the 100th ticket's page mark is never read.
    WriteBytes(QString::fromStdString(store), StoreBytes(SampleTickets(100)) + "garbage 12 tw");
    EXPECT_EQ(Ids(Load(1)), IdRange(1, 100));
}

TEST_F(TicketPageTest, OddBytesDoNotShiftTheRows) {
    // The literal is split because \0 followed by 03 would be read as one octal escape. The length
    // of 18 stops before the final 'p', so the second ticket also lacks its page mark.
    WriteBytes(QString::fromStdString(store), std::string("01 02 tw\n\0"
                                                          "03k04kywp",
                                                          18));
    const std::vector<Row> rows = Load(1);
    EXPECT_EQ(rows, (std::vector<Row>{{"1", "01 02", " "}, {"2", "03 04", "x"}}));
}

TEST_F(TicketPageTest, UnreadableStoreRaisesFileError) {
    // A folder in the store's place exists but cannot be mapped.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Tickets.Txt"));
    // With the table emptied first, the zero count at the end shows that the failed load added no
    // row.
    Empty();
    try {
        LoadTicketPage(1, *query, store, QStringLiteral("Tickets"));
        FAIL() << "no error";
    } catch (const TicketsError& e) {
        EXPECT_STREQ(e.what(), "File error!");
    }
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->RecordCount(), 0);
}
