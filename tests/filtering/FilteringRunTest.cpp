// A filtering run over a tickets store: the marks, the page marks, the counts of the report, and
// a store left whole when the run does not complete.
#include "filtering/FilteringRun.h"
#include "filtering/FilterReport.h"
#include "filtering/TBeginFiltering.h"

#include "support/TestProgramDir.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Condition_Type is 1 throughout, so these records are tested by Positions and Values; the row
// lists stay empty.
TFilters_Structure Base(const char* caption, int kind, std::vector<int> positions, std::vector<int> values,
                        bool hold = true) {
    TFilters_Structure r;
    r.Condition_Caption = QString::fromLatin1(caption);
    r.Condition_Tag = kind;
    r.Condition_Type = 1;
    r.Positions = std::move(positions);
    r.Values = std::move(values);
    r.Hold = hold;
    return r;
}

// Positions count from 1, and those past the end of a shorter ticket are passed over, so the same
// list also serves tickets of two numbers.
const std::vector<int> SixPositions = {1, 2, 3, 4, 5, 6};

// Both ends are included: Range(20, 50) has 31 values. A low above high gives an empty list.
std::vector<int> Range(int low, int high) {
    std::vector<int> values;
    for (int v = low; v <= high; ++v)
        values.push_back(v);
    return values;
}

// A store in a folder of its own.
class Store {
public:
    // Each store gets a fresh folder holding just this one file, so anything else that Files()
    // lists was left there by the run. The folder is deleted with the object.
    explicit Store(const std::string& bytes) {
        path_ = dir_.filePath(QStringLiteral("Tickets.Txt"));
        WriteBytes(path_, bytes);
    }
    // With the default chunk of 1 MiB the small stores fit in one piece; tests of chunk borders
    // pass a smaller size.
    FilteringRunResult Run(std::vector<TFilters_Structure> records, const char* logic, unsigned threads = 1,
                           std::size_t chunkBytes = 1 << 20, bool abort = false) {
        FilteringRunInput input;
        input.StorePath = path_.toStdString();
        input.Records = std::move(records);
        input.LogicText = logic;
        // The empty list stands where the numbers of a chosen drawing would go.
        input.Context = {49, {}};
        input.Threads = threads;
        input.ChunkBytes = chunkBytes;
        // The flag is set before the run starts, so an abort does not depend on timing. It lives
        // on this stack frame, which outlasts the call to RunFiltering.
        std::atomic<bool> flag{abort};
        return RunFiltering(input, flag);
    }
    std::string Bytes() const { return ReadBytes(path_); }
    // Hidden files are listed too, so a leftover working file with a leading dot would also be
    // noticed.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The five tickets; the first and fourth failed earlier.
const char FiveTags[] = {'y', 't', 't', 'y', 't'};

// Of the five tickets, three pass each filter, but not the same three: one ticket passes both and
// the other four pass exactly one, which makes 2 + 4 = 6 passes.
std::vector<TFilters_Structure> OddAndSum() {
    return {Base("Odd", 1, SixPositions, {3}), Base("Number Sum", 6, SixPositions, Range(20, 50))};
}

// The mark 't' stands for a ticket that passed and 'y' for one that failed. The marks already in
// the store have no say: the second ticket enters as 't' and leaves as 'y' under AND.
TEST(FilteringRun, MarksEveryTicketByTheLogicOfTheRun) {
    // The logic text lists accepted numbers of passed filters. "1" takes the four tickets that
    // pass one filter, "2 0" just the first, as no ticket passes none, and "0-2" takes all five.
    // Blank text acts as AND, and surrounding blanks and line ends are ignored. Text that cannot
    // be understood, lower-case "and" among it, accepts no ticket.
    struct Case {
        const char* logic;
        std::string tags; // the new marks
    } cases[] = {
        {"AND", "tyyyy"}, {" AND\r\n", "tyyyy"}, {"", "tyyyy"},     {"OR", "ttttt"}, {"1", "ytttt"},
        {"0-2", "ttttt"}, {"2 0", "tyyyy"},      {"null", "yyyyy"}, {"&&", "yyyyy"}, {"and", "yyyyy"},
    };
    for (const Case& c : cases) {
        Store store(TaggedStore(FiveTickets, std::string(FiveTags, 5)));
        const FilteringRunResult result = store.Run(OddAndSum(), c.logic);
        ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << c.logic << " " << result.Error;
        EXPECT_EQ(store.Bytes(), TaggedStore(FiveTickets, c.tags)) << '"' << c.logic << '"';
        EXPECT_EQ(result.TotalTickets, 5);
        EXPECT_EQ(result.FailedTickets, std::count(c.tags.begin(), c.tags.begin() + 5, 'y')) << c.logic;
        // The counts belong to the single filters and stay 3 and 3 whichever logic decides the
        // marks.
        EXPECT_EQ(result.PassCounts, (std::vector<std::int64_t>{3, 3})) << c.logic;
        EXPECT_EQ(store.Files(), QStringList{QStringLiteral("Tickets.Txt")}) << c.logic;
    }
}

// Filter rows show rejected tickets, which is the total less the pass count: 5 - 3 = 2 for Odd.
// Kind 40 has no test, passes nothing and so rejects all 5. The totals follow the logic instead,
// and under OR one passed filter is enough, so all 5 tickets pass.
TEST(FilteringRun, ReportListsTheTicketsEachFilterRejectedAndTheTotals) {
    Store store(TaggedStore(FiveTickets, std::string(FiveTags, 5)));
    std::vector<TFilters_Structure> records = OddAndSum();
    records.push_back(Base("Unit Number Group Count", 42, SixPositions, {1, 2}));
    records.push_back(Base("No kind", 40, SixPositions, {0}));
    const FilteringRunResult result = store.Run(records, "OR");
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed);
    // Unit digit groups: {1-6} 1, {1 3 5 7 9} 5, {0 2 4 6 8} 5, {1-6} 1, {0 1 7 8 9} 2.
    const std::vector<std::vector<QVariant>> expected = {
        {"1", "Odd", "2"},
        {"2", "Number Sum", "2"},
        {"3", "Unit Number Group Count", "2"},
        {"4", "No kind", "5"},
        {"======", QString(42, QLatin1Char('=')), QString(18, QLatin1Char('='))},
        {QVariant(), "Total Selected", "4"},
        {QVariant(), "Total Tickets", "5"},
        {QVariant(), "Total Passed", "5"},
        {QVariant(), "Total Faild", "0"},
    };
    const std::vector<FilterReportRow> rows = MakeFilterReport(records, result);
    // The loop below indexes both lists by the same i, so unequal sizes have to stop the test
    // here.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The name and the value are compared as text, so a count held as a number matches its
        // digits. The number column is compared directly, and the totals have an empty QVariant
        // there.
        EXPECT_EQ(rows[i].Item_No, expected[i][0]) << i;
        EXPECT_EQ(rows[i].Item_Name.toString(), expected[i][1].toString()) << i;
        EXPECT_EQ(rows[i].Item_Value.toString(), expected[i][2].toString()) << i;
    }
}

// Old page marks must be dropped and new ones placed by ticket count. The counts of 99, 100 and
// 101 straddle one border, and 250 leaves a last page that is not full.
TEST(FilteringRun, PageMarksFollowThePageRuleWhateverTheOldMarks) {
    for (int count : {1, 99, 100, 101, 250}) {
        std::vector<std::vector<int>> tickets;
        std::string old;
        for (int i = 0; i < count; ++i) {
            // The third number is 49 in every ticket, so the maximum over position 3 is 49 and all
            // tickets pass. The expected store therefore has 't' throughout, and a difference
            // points at the page marks or at lost tickets.
            tickets.push_back({i % 40 + 1, i % 7 + 41, 49});
            old += TicketBytes(tickets.back(), i % 3 == 0 ? 'y' : 't');
            if (i % 30 == 29)
                old += 'p'; // marks at the wrong places
        }
        Store store(old);
        // A ticket of three numbers takes 3 * 3 + 2 = 11 bytes, so a chunk of 64 bytes holds fewer
        // than six. Pages thus span many chunks, and the page count has to carry on from one chunk
        // to the next.
        const FilteringRunResult result = store.Run({Base("Max", 15, {3}, {49})}, "AND", 3, 64);
        ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << count;
        EXPECT_EQ(store.Bytes(), TaggedStore(tickets, std::string(tickets.size(), 't'))) << count;
    }
}

// Numbers may end with a blank or a carriage return as well as with 'k', and a ticket may lack its
// mark, as the second one does.
TEST(FilteringRun, ReadsNumbersEndedByBlanksAndCarriageReturns) {
    Store store("01 02 03\r04k05k06kyw07k08k09k10k11k12kwp");
    const FilteringRunResult result = store.Run({Base("Odd", 1, SixPositions, {3})}, "AND");
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed);
    // The run writes the store in its regular form: each number is ended by 'k' and each ticket
    // has its mark. Both tickets hold three odd numbers, 1 3 5 and 7 9 11, hence 't' twice.
    EXPECT_EQ(store.Bytes(), "01k02k03k04k05k06ktw07k08k09k10k11k12ktwp");
}

// Four threads are asked for although there is no ticket to share out, and the run still has to
// complete.
TEST(FilteringRun, AnEmptyStoreGivesAnEmptyStoreAndAReportOfZeros) {
    Store store("");
    const FilteringRunResult result = store.Run(OddAndSum(), "AND", 4);
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed);
    EXPECT_EQ(store.Bytes(), "");
    EXPECT_EQ(result.TotalTickets, 0);
    // There is one count per filter even when no ticket was read, which the report relies on.
    EXPECT_EQ(result.PassCounts, (std::vector<std::int64_t>{0, 0}));
    const std::vector<FilterReportRow> rows = MakeFilterReport(OddAndSum(), result);
    EXPECT_EQ(rows[0].Item_Value, QStringLiteral("0"));
    // With two filters, rows 0 and 1 are the filters, row 2 is the separator, and rows 3 to 6 are
    // the totals, so index 5 is "Total Passed".
    EXPECT_EQ(rows[5].Item_Value, QStringLiteral("0"));
}

// A completed run would change this store. All tickets start as 'y', and { 19, 1 }, for one, has
// the sum 20 and would pass under OR, so equal bytes show that nothing was written.
TEST(FilteringRun, AnAbortedRunLeavesTheStoreAsItWas) {
    std::vector<std::vector<int>> tickets;
    for (int i = 0; i < 1000; ++i)
        tickets.push_back({i % 49 + 1, (i / 49) % 49 + 1});
    const std::string bytes = TaggedStore(tickets, std::string(tickets.size(), 'y'));
    for (unsigned threads : {1u, 4u}) {
        Store store(bytes);
        // At 8 bytes a ticket, the store fills more than 30 chunks of 256 bytes, so four threads
        // would all have work if the abort were missed.
        const FilteringRunResult result = store.Run(OddAndSum(), "OR", threads, 256, true);
        EXPECT_EQ(result.Outcome, FilteringOutcome::Aborted);
        EXPECT_EQ(store.Bytes(), bytes);
        EXPECT_EQ(store.Files(), QStringList{QStringLiteral("Tickets.Txt")});
    }
}

TEST(FilteringRun, AStoreThatCannotBeReadIsNoRun) {
    QTemporaryDir dir;
    FilteringRunInput input;
    input.Records = OddAndSum();
    std::atomic<bool> flag{false};
    // The second path is a folder: it exists but cannot be read as a file, and it must give the
    // same error as a missing store.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.Txt")), dir.path()}) {
        input.StorePath = path.toStdString();
        const FilteringRunResult result = RunFiltering(input, flag);
        EXPECT_EQ(result.Outcome, FilteringOutcome::Failed) << path.toStdString();
        EXPECT_EQ(result.Error, "Read File Error!");
    }
    // A failed run must not create the missing store or leave a working file behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(FilteringRun, AStoreThatCannotBeWrittenIsLeftAsItWas) {
    // A file of the process's own, in a folder where no file can be made.
    FilteringRunInput input;
    // This path exists on Linux only. Reading it succeeds, so the error comes from the saving step
    // and differs from "Read File Error!".
    input.StorePath = "/proc/self/cmdline";
    input.Records = OddAndSum();
    std::atomic<bool> flag{false};
    const FilteringRunResult result = RunFiltering(input, flag);
    EXPECT_EQ(result.Outcome, FilteringOutcome::Failed);
    EXPECT_EQ(result.Error,
              "The folder /proc/self does not exist: the tickets could not be saved. The tickets are "
              "unchanged.");
}

// The run starts with the construction of TBeginFiltering; nothing else is called before waiting
// for its end.
TEST(TBeginFiltering, SignalsItsEndOnEveryWayOut) {
    std::vector<std::vector<int>> tickets(300, std::vector<int>{1, 2, 3, 4, 5, 6});
    const std::string bytes = TaggedStore(tickets, std::string(tickets.size(), 't'));
    struct Case {
        bool storeThere;
        bool abort;
        FilteringOutcome outcome;
    } cases[] = {{true, false, FilteringOutcome::Completed},
                 {true, true, FilteringOutcome::Aborted},
                 {false, false, FilteringOutcome::Failed}};
    for (const Case& c : cases) {
        Store store(bytes);
        if (!c.storeThere)
            QFile::remove(store.Path());
        FilteringRunInput input;
        input.StorePath = store.Path().toStdString();
        input.Records = OddAndSum();
        input.LogicText = "AND";
        // AbortFilteringFlag is shared by the whole program. It has to be set before the run is
        // constructed, and it is cleared at the end of the case so that the next run does not
        // start aborted.
        AbortFilteringFlag = c.abort;
        // Declared after the store, the run is destroyed before it, so the folder does not vanish
        // under a run that still exists.
        TBeginFiltering run(input);
        QElapsedTimer clock;
        clock.start();
        // Waiting is limited to ten seconds, so a run that never signals its end fails the test
        // instead of hanging it. Result() is read after Finished() has become true.
        while (!run.Finished() && clock.elapsed() < 10000)
            QThread::msleep(5);
        ASSERT_TRUE(run.Finished());
        EXPECT_EQ(run.Result().Outcome, c.outcome);
        AbortFilteringFlag = false;
    }
}

// The tickets of every 6 of 26 (230,230 tickets): marked with many threads and small chunks they
// give the same store and counts as one thread, and as the plain dispatch ticket by ticket.
TEST(FilteringRun, ManyThreadsWriteWhatOneThreadWrites) {
    std::string bytes;
    std::vector<std::string> ticketBytes;
    int n[6];
    // Each bound leaves room for the larger numbers that follow, so n[0] stops at 21 to allow 22
    // to 26. This yields every ascending ticket once.
    for (n[0] = 1; n[0] <= 21; ++n[0])
        for (n[1] = n[0] + 1; n[1] <= 22; ++n[1])
            for (n[2] = n[1] + 1; n[2] <= 23; ++n[2])
                for (n[3] = n[2] + 1; n[3] <= 24; ++n[3])
                    for (n[4] = n[3] + 1; n[4] <= 25; ++n[4])
                        for (n[5] = n[4] + 1; n[5] <= 26; ++n[5])
                            ticketBytes.push_back(TicketBytes({n[0], n[1], n[2], n[3], n[4], n[5]},
                                                              (n[0] + n[5]) % 5 == 0 ? 'y' : 't'));
    ASSERT_EQ(ticketBytes.size(), 230230u);
    bytes = StoreBytes(ticketBytes);

    // The kinds are 1 to 21, one record each, and the groups record added below makes 22. A
    // reversed position list and a Hold of false are among them.
    std::vector<TFilters_Structure> records = {
        Base("Odd", 1, SixPositions, {2, 3, 4}),          Base("Even", 2, SixPositions, {2, 3, 4}),
        Base("High", 3, SixPositions, {0, 1, 2}),         Base("Low", 4, SixPositions, {4, 5, 6}),
        Base("Prime", 5, SixPositions, {1, 2, 3}),        Base("Sum", 6, SixPositions, Range(60, 100)),
        Base("Average", 7, SixPositions, Range(10, 16)),  Base("Unit sum", 8, SixPositions, Range(15, 35)),
        Base("Units", 9, SixPositions, {4, 5, 6}),        Base("Successive", 10, SixPositions, {0, 2}, false),
        Base("Groups", 11, SixPositions, {0, 1}),         Base("Odd runs", 12, SixPositions, {0, 2, 3}),
        Base("Even runs", 13, SixPositions, {0, 2}),      Base("Minimum", 14, {1, 2}, Range(1, 8)),
        Base("Maximum", 15, SixPositions, Range(20, 26)), Base("Spread", 16, SixPositions, Range(12, 25)),
        Base("Max gap", 17, SixPositions, Range(3, 12)),  Base("Average gap", 18, SixPositions, {2, 3, 4}),
        Base("Gaps", 19, {6, 5, 4, 3}, {2, 3}),           Base("AC", 20, SixPositions, Range(4, 10)),
        Base("Last drawn", 21, SixPositions, {0, 1}),
    };
    TFilters_Structure groups;
    groups.Condition_Caption = QStringLiteral("Number Groups Filter");
    groups.Condition_Tag = 26;
    // The three lists run in parallel: index i of RowSets, RowPositions and RowValues together
    // describes row i, so they need equal lengths.
    groups.RowSets = {{1, 2, 3, 4, 5}, {20, 21, 22}};
    groups.RowPositions = {SixPositions, {4, 5, 6}};
    groups.RowValues = {{0, 1, 2}, {0, 1}};
    groups.RowLogic = {LogicAndCode};
    records.push_back(groups);
    // A ticket passes when at least 17 of the 22 records take it.
    const char* logic = "17-22";

    Store one(bytes);
    const FilteringRunResult single = one.Run(records, logic, 1);
    ASSERT_EQ(single.Outcome, FilteringOutcome::Completed) << single.Error;
    const std::string singleBytes = one.Bytes();
    // If all tickets passed or all failed, the comparisons below would show little, so the logic
    // must split them.
    ASSERT_GT(single.FailedTickets, 0);
    ASSERT_LT(single.FailedTickets, single.TotalTickets);

    // A ticket here takes 6 * 3 + 2 = 20 bytes, and neither chunk size is a multiple of that, so
    // chunk borders fall inside tickets.
    for (auto [threads, chunk] : {std::pair{8u, std::size_t{4099}}, std::pair{3u, std::size_t{65536}}}) {
        Store many(bytes);
        const FilteringRunResult result = many.Run(records, logic, threads, chunk);
        ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Error;
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print two stores of
        // more than 4 million bytes.
        EXPECT_TRUE(many.Bytes() == singleBytes) << threads << " threads";
        EXPECT_EQ(result.TotalTickets, single.TotalTickets);
        EXPECT_EQ(result.FailedTickets, single.FailedTickets);
        EXPECT_EQ(result.PassCounts, single.PassCounts);
    }

    // The plain dispatch, ticket by ticket.
    const FilterContext context{49, {}};
    const LogicList accepted = DecodeLogicText(logic);
    // EvaluateTicket adds to PassCount in the records it is given, so it works on a copy.
    std::vector<TFilters_Structure> plain = records;
    std::vector<std::string> expected;
    TicketReader reader(bytes.data(), bytes.data() + bytes.size());
    std::int64_t failed = 0;
    while (reader.Next()) {
        const int passing = EvaluateTicket(reader.Numbers(), plain, context);
        // The logic text was decoded without knowing how many records there are, so their number
        // is handed over here.
        const bool passes = LogicListAccepts(accepted, passing, static_cast<long long>(plain.size()));
        failed += passes ? 0 : 1;
        expected.push_back(
            TicketBytes({reader.Numbers().begin(), reader.Numbers().end()}, passes ? 't' : 'y'));
    }
    EXPECT_TRUE(singleBytes == StoreBytes(expected));
    EXPECT_EQ(single.FailedTickets, failed);
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(single.PassCounts[i], plain[i].PassCount) << i;
}

} // namespace
