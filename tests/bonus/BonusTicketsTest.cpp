// Bonus numbers appended to the tickets of the store, in the modes All, In turn and Random.
#include "bonus/BonusTickets.h"
#include "bonus/BonusCombinations.h"
#include "platform/StrToInt.h"
#include "support/TestProgramDir.h"
#include "tickets/StoreBytes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using Lists = std::vector<std::vector<int>>;

// Two tickets, the second tagged by the last filtering.
const std::string kTwoTickets = "01k02k03k04k05k06ktw07k08k09k10k11k12kywp";

// Draws the given values in turn, then zeros.
std::function<int()> DrawsOf(std::vector<int> values) {
    // The position is held through a shared pointer because a std::function copies its target:
    // copies of the drawer then go on from one common position instead of each starting again at
    // the first value.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return *next < values.size() ? values[(*next)++] : 0; };
}

// For the modes that must not draw: a call marks the test as failed, and the 0 returned lets the
// run go on to its other checks.
const std::function<int()> kNoDraw = [] {
    ADD_FAILURE() << "a draw outside mode Random";
    return 0;
};

const char* ModeName(BonusMode mode) {
    switch (mode) {
    case BonusMode::All:
        return "All";
    case BonusMode::InTurn:
        return "In turn";
    case BonusMode::Random:
        return "Random";
    }
    // Reached only by a value that is none of the three modes.
    return "?";
}

// The names of the files in a folder.
std::set<std::string> FilesIn(const std::string& folder) {
    // Folders in the folder are listed too, but not what is inside them. A set makes the
    // comparison independent of the order in which the directory is read.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// What one run leaves: the bytes of the store afterwards and the number of tickets the call says
// it wrote.
struct Outcome {
    std::string bytes;
    std::uint64_t written = 0;
};

// Runs one append on a store in a folder of its own and reads the store back. A highestBonus of 0
// sets no limit below 99. With the default drawer, a draw fails the test, so cases in mode Random
// must pass their own.
Outcome Rewrite(const std::string& store, const char* candidates, int k, BonusMode mode,
                const std::function<int()>& draw = kNoDraw, int highestBonus = 0) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), store);
    Lists list;
    // The folder is checked after the append, so a scratch file that was not removed or renamed
    // over the store fails every test that comes through here.
    Outcome run;
    run.written = AppendBonusNumbers(path, ReadBonusCandidates(QString::fromLatin1(candidates)), k, mode,
                                     highestBonus, list, draw);
    run.bytes = ReadBytes(QString::fromStdString(path));
    EXPECT_EQ(FilesIn(dir.path().toStdString()), std::set<std::string>{"Tickets.Txt"})
        << "no file left behind";
    return run;
}

// Each ticket is its numbers, two digits and a k apiece, closed by t or y and then w; p closes a
// page. All writes a ticket once for each combination before going on to the next ticket, while In
// turn writes it once and moves on by one combination. With 09 03 and two tickets that makes four
// output tickets against two.
TEST(BonusTickets, EveryModeWritesItsBytes) {
    const struct {
        const char* name;
        std::string store;
        const char* candidates;
        int k;
        BonusMode mode;
        // A draw picks a position among the entries still left. In "picks sorted" the first ticket
        // draws 0 for 09 and 0 again for the remaining 03; the second draws 1 for 03 and then 0
        // for 09. Both are written as 03, 09, since random picks are put in ascending order,
        // whereas the combinations of the other modes keep the order of the candidates.
        std::vector<int> draws;
        std::string expected;
    } cases[] = {
        {"All, one a ticket",
         kTwoTickets,
         "09 03",
         1,
         BonusMode::All,
         {},
         "01k02k03k04k05k06k09ktw01k02k03k04k05k06k03ktw07k08k09k10k11k12k09ktw07k08k09k10k11k12k03ktwp"},
        {"In turn, one a ticket",
         kTwoTickets,
         "09 03",
         1,
         BonusMode::InTurn,
         {},
         "01k02k03k04k05k06k09ktw07k08k09k10k11k12k03ktwp"},
        {"All, two a ticket, unsorted",
         kTwoTickets,
         "09 03 05",
         2,
         BonusMode::All,
         {},
         "01k02k03k04k05k06k09k03ktw01k02k03k04k05k06k09k05ktw01k02k03k04k05k06k03k05ktw"
         "07k08k09k10k11k12k09k03ktw07k08k09k10k11k12k09k05ktw07k08k09k10k11k12k03k05ktwp"},
        {"In turn, two a ticket",
         kTwoTickets,
         "09 03 05",
         2,
         BonusMode::InTurn,
         {},
         "01k02k03k04k05k06k09k03ktw07k08k09k10k11k12k09k05ktwp"},
        {"Random, one a ticket",
         kTwoTickets,
         "09 03",
         1,
         BonusMode::Random,
         {0, 1},
         "01k02k03k04k05k06k09ktw07k08k09k10k11k12k03ktwp"},
        {"Random, picks sorted",
         kTwoTickets,
         "09 03",
         2,
         BonusMode::Random,
         {0, 0, 1, 0},
         "01k02k03k04k05k06k03k09ktw07k08k09k10k11k12k03k09ktwp"},
        {"Random may repeat a ticket's own number",
         "05k06ktwp",
         "05 40",
         1,
         BonusMode::Random,
         {0},
         "05k06k05ktwp"},
        {"a repeated candidate stays repeated",
         "01k02ktwp",
         "05 05 07",
         2,
         BonusMode::All,
         {},
         "01k02k05k05ktw01k02k05k07ktw01k02k05k07ktwp"},
        {"a ticket without numbers", "twp", "01 02", 1, BonusMode::All, {}, "01ktw02ktwp"},
        {"a one-digit bonus number is written with its 0",
         "05k06ktwp",
         "7",
         1,
         BonusMode::InTurn,
         {},
         "05k06k07ktwp"},
        {"bytes without a whole ticket", "01k02k", "01 02", 1, BonusMode::All, {}, ""},
        {"old page marks are not copied",
         "01ktwp01ktwp01ktwp",
         "02",
         1,
         BonusMode::InTurn,
         {},
         "01k02ktw01k02ktw01k02ktwp"},
    };
    for (const auto& c : cases) {
        const Outcome run = Rewrite(c.store, c.candidates, c.k, c.mode, DrawsOf(c.draws));
        EXPECT_EQ(run.bytes, c.expected) << c.name;
        // Every ticket has exactly one w, so counting them in the expected bytes gives the number
        // of tickets that must be reported, 0 for an empty result.
        EXPECT_EQ(run.written,
                  static_cast<std::uint64_t>(std::count(c.expected.begin(), c.expected.end(), 'w')))
            << c.name;
    }
}

// Both tickets carry the tag y. Finding no y is not enough, as the closing letter could have been
// dropped altogether; equal counts of t and w show that it was replaced by t.
TEST(BonusTickets, TaggedTicketsComeOutUntaggedInEveryMode) {
    for (BonusMode mode : {BonusMode::All, BonusMode::InTurn, BonusMode::Random}) {
        const Outcome run = Rewrite("01k02kyw03k04kywp", "10 20", 1, mode, DrawsOf({0, 1}));
        EXPECT_EQ(run.bytes.find('y'), std::string::npos) << ModeName(mode);
        EXPECT_EQ(std::count(run.bytes.begin(), run.bytes.end(), 't'),
                  std::count(run.bytes.begin(), run.bytes.end(), 'w'))
            << ModeName(mode);
    }
}

// The numbers of the i-th sample ticket.
std::vector<int> SampleNumbers(int i) {
    // Three different numbers for the sample sizes used here: the first runs through 1 to 40, the
    // second stays between 41 and 47 for up to 250 tickets, and the third runs from 80 down to 51.
    // Ticket 41, for example, is 2, 42, 69.
    return {i % 40 + 1, (i / 40) % 40 + 41, 80 - i % 30};
}

// A page holds 100 tickets, counted on what is written and not on what is read: 60 tickets with 5
// combinations make 300 output tickets, thus three full pages, although the input does not fill
// one. 150 tickets end in a half page, which is closed by a mark as well.
TEST(BonusTickets, PageMarksFollowTheOutputTickets) {
    const struct {
        const char* name;
        int tickets;
        const char* candidates;
        BonusMode mode;
        std::vector<int> combinationOfOutput; // the combination (from 0) of each output ticket, cycling
        int outputsPerTicket;
    } cases[] = {
        {"100 tickets", 100, "07", BonusMode::InTurn, {0}, 1},
        {"150 tickets", 150, "07", BonusMode::InTurn, {0}, 1},
        {"in turn over 7 tickets with 3 combinations", 7, "07 08 09", BonusMode::InTurn, {0, 1, 2}, 1},
        {"all over 60 tickets with 5 combinations", 60, "01 02 03 04 05", BonusMode::All, {0, 1, 2, 3, 4}, 5},
        {"in turn over 250 tickets with 3 combinations", 250, "07 08 09", BonusMode::InTurn, {0, 1, 2}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> input;
        // Tickets 0, 3, 6 and so on go in tagged, so the comparison with the untagged output
        // covers the tag together with the page marks.
        for (int i = 0; i < c.tickets; ++i)
            input.push_back(TicketBytes(SampleNumbers(i), i % 3 == 0 ? 'y' : 't'));
        const std::vector<int> candidates = ReadBonusCandidates(QString::fromLatin1(c.candidates));
        std::vector<std::string> output;
        std::size_t next = 0;
        for (int i = 0; i < c.tickets; ++i) {
            for (int j = 0; j < c.outputsPerTicket; ++j) {
                std::vector<int> numbers = SampleNumbers(i);
                // next counts the output tickets over the whole store and does not start again
                // with a ticket. Seven tickets in turn over three combinations take 0, 1, 2, 0, 1,
                // 2, 0; in mode All, five outputs a ticket over five combinations bring every
                // ticket back to combination 0.
                numbers.push_back(candidates[c.combinationOfOutput[next++ % c.combinationOfOutput.size()]]);
                output.push_back(TicketBytes(numbers));
            }
        }
        const Outcome run = Rewrite(StoreBytes(input), c.candidates, 1, c.mode);
        EXPECT_EQ(run.bytes, StoreBytes(output)) << c.name;
        EXPECT_EQ(run.written, output.size()) << c.name;
    }
}

TEST(BonusTickets, LargeStoresAreWrittenTicketByTicketInStoreOrder) {
    // Over a megabyte of store: large enough to be cut into chunks that are rendered side by side.
    const struct {
        const char* name;
        int tickets;
        const char* candidates;
        BonusMode mode;
    } cases[] = {
        {"in turn", 90001, "07 08 09 10 11 12 13", BonusMode::InTurn},
        {"all", 60001, "07 08 09", BonusMode::All},
    };
    for (const auto& c : cases) {
        const std::vector<int> candidates = ReadBonusCandidates(QString::fromLatin1(c.candidates));
        std::vector<std::string> input;
        std::vector<std::string> output;
        // The turn carries on from ticket to ticket over the whole store, so a chunk that does not
        // begin at the store's start must still begin at the right combination. Ticket 50000 (from
        // 0) takes combination 50000 % 7 = 6, wherever the store was cut.
        std::size_t turn = 0;
        for (int i = 0; i < c.tickets; ++i) {
            // The first three numbers are the digits of i in base 49, which differ for every i
            // below 117649. No two tickets of a store are therefore alike, and chunks put together
            // in the wrong order cannot pass unnoticed.
            const std::vector<int> numbers{i % 49 + 1, (i / 49) % 49 + 1, (i / 2401) % 49 + 1, i % 7 + 50, 60,
                                           61};
            input.push_back(TicketBytes(numbers, i % 5 == 0 ? 'y' : 't'));
            for (std::size_t j = 0; j < (c.mode == BonusMode::All ? candidates.size() : 1); ++j) {
                std::vector<int> withBonus = numbers;
                withBonus.push_back(candidates[c.mode == BonusMode::All ? j : turn++ % candidates.size()]);
                output.push_back(TicketBytes(withBonus));
            }
        }
        // Keeps the store above the size this test is about. Six numbers and the closing letters
        // make 20 bytes a ticket, so the smaller case has 60001 * 20 = 1200020 bytes, besides the
        // page marks, against 1048576.
        ASSERT_GT(StoreBytes(input).size(), std::size_t(1) << 20);
        const Outcome run = Rewrite(StoreBytes(input), c.candidates, 1, c.mode);
        // Compared as a truth value, since EXPECT_EQ would print both stores, over a megabyte
        // each, when they differ.
        EXPECT_TRUE(run.bytes == StoreBytes(output)) << c.name;
        EXPECT_EQ(run.written, output.size()) << c.name;
    }
}

TEST(BonusTickets, RandomDrawsEveryEntryAlikeAndNeverTwiceTheSameNumber) {
    // 01 stands three times in the list: the draws 0, 1 and 2 give it, the draw 3 gives 02. With
    // two picks, 01 taken first leaves only 02, whatever the next draw is.
    const Outcome one = Rewrite("twtwtwtwtwp", "01 01 01 02", 1, BonusMode::Random, DrawsOf({0, 1, 2, 3, 4}));
    EXPECT_EQ(one.bytes, "01ktw01ktw01ktw02ktw01ktwp");
    // The second ticket goes the other way: the draw 3 takes 02 first, and the draw 5 can then
    // only find 01. Sorting gives the same 01, 02 as on the first ticket.
    const Outcome two = Rewrite("twtwp", "01 01 01 02", 2, BonusMode::Random, DrawsOf({2, 7, 3, 5}));
    EXPECT_EQ(two.bytes, "01k02ktw01k02ktwp");
}

TEST(BonusTickets, RandomPicksFromTheSharedGeneratorAreDifferentAndAscending) {
    std::vector<std::string> input(1000, "01k02ktw");
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), StoreBytes(input));
    // The old entry must disappear: the check for 252 entries, which is 10 choose 5, would find
    // 253 if the list were merely added to.
    Lists list{{1}};
    EXPECT_EQ(AddBonusNumbersToTickets(path, QStringLiteral("1-10"), 5, BonusMode::Random, 0, &list), 1000u);
    EXPECT_EQ(list.size(), 252u) << "the combination list is built in mode Random too";
    const std::string bytes = ReadBytes(QString::fromStdString(path));
    std::set<std::vector<int>> seen;
    // The bytes are walked by position, as the picks are not known beforehand. A ticket takes 23
    // bytes: 6 for its own two numbers, 5 * 3 for the picks and 2 for the closing letters, which
    // therefore stand at offset 21.
    std::size_t pos = 0;
    for (int t = 0; t < 1000; ++t) {
        ASSERT_EQ(bytes.compare(pos, 6, "01k02k"), 0) << "ticket " << t;
        std::vector<int> picks;
        for (int i = 0; i < 5; ++i)
            picks.push_back(std::stoi(bytes.substr(pos + 6 + 3 * i, 2)));
        ASSERT_EQ(bytes.compare(pos + 21, 2, "tw"), 0) << "ticket " << t;
        pos += 23;
        // The page mark belongs to no ticket, so it is stepped over after tickets 99, 199 and so
        // on. As 1000 tickets end on a full page, the last mark is also the last byte, which the
        // check of pos after the loop relies on.
        if (t % 100 == 99) {
            ASSERT_EQ(bytes[pos++], 'p');
        }
        EXPECT_TRUE(std::is_sorted(picks.begin(), picks.end()));
        EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end()) << "a number drawn twice";
        // The ends are enough for the range check because the picks are in ascending order.
        EXPECT_TRUE(picks.front() >= 1 && picks.back() <= 10);
        seen.insert(picks);
    }
    EXPECT_EQ(pos, bytes.size());
    // There are 252 possible sets and 1000 tickets, so even picks would show nearly all of them.
    // The bound lies far below that, to leave room for chance while still catching a generator
    // that repeats itself.
    EXPECT_GT(seen.size(), 100u) << "the picks change from ticket to ticket";
}

// highestBonus can lower the limit but not raise it: 42 refuses 43, whereas 120 still refuses 100.
// The k is judged before the candidates are counted. Mode Random counts different numbers, so 07
// 07 07 08 has four entries but cannot serve three picks.
TEST(BonusTickets, RequestsThatCannotBeServedLeaveTheStoreAsItWas) {
    const struct {
        const char* candidates;
        int k;
        BonusMode mode;
        int highestBonus;
        const char* message;
    } cases[] = {
        {"01 02", 0, BonusMode::All, 0, "A ticket can take 1 to 14 bonus numbers, not 0."},
        {"1-20", 15, BonusMode::InTurn, 0, "A ticket can take 1 to 14 bonus numbers, not 15."},
        {"01", 2, BonusMode::All, 0, "Each ticket takes 2 bonus numbers, but only 1 is given."},
        {"", 1, BonusMode::InTurn, 0, "Each ticket takes 1 bonus number, but only 0 are given."},
        {"00 01", 1, BonusMode::All, 0, "0 is not a bonus number: bonus numbers run from 1 to 99."},
        {"05 100", 1, BonusMode::Random, 0, "100 is not a bonus number: bonus numbers run from 1 to 99."},
        {"01 43", 1, BonusMode::InTurn, 42, "43 is not a bonus number: bonus numbers run from 1 to 42."},
        {"99 100", 1, BonusMode::All, 120, "100 is not a bonus number: bonus numbers run from 1 to 99."},
        {"01 01", 2, BonusMode::Random, 0,
         "Random bonus numbers differ from each other: each ticket takes 2, but only 1 different number is "
         "given."},
        {"07 07 07 08", 3, BonusMode::Random, 0,
         "Random bonus numbers differ from each other: each ticket takes 3, but only 2 different numbers are "
         "given."},
        {"1-80", 10, BonusMode::All, 0,
         "80 bonus numbers taken 10 at a time make 1646492110120 combinations, more than the 1137438 that "
         "can be "
         "held in memory."},
        {"1-80", 10, BonusMode::InTurn, 0,
         "80 bonus numbers taken 10 at a time make 1646492110120 combinations, more than the 1137438 that "
         "can be "
         "held in memory."},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteBytes(QString::fromStdString(path), kTwoTickets);
        // Filled beforehand so that the check at the end can tell a list that was cleared from one
        // that was left alone. A refusal clears the list although it keeps the store.
        Lists list{{1, 2}, {3, 4}};
        try {
            AppendBonusNumbers(path, ReadBonusCandidates(QString::fromLatin1(c.candidates)), c.k, c.mode,
                               c.highestBonus, list, DrawsOf({0, 1, 2, 3}));
            // ADD_FAILURE does not leave the test as FAIL would, so the store and the remaining
            // cases are still checked.
            ADD_FAILURE() << c.candidates << ": not refused";
        } catch (const BonusRefused& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(ReadBytes(QString::fromStdString(path)), kTwoTickets) << c.candidates;
        EXPECT_EQ(FilesIn(dir.path().toStdString()), std::set<std::string>{"Tickets.Txt"}) << c.candidates;
        EXPECT_TRUE(list.empty()) << "nothing of an earlier list remains: " << c.candidates;
    }
}

// The same 80 candidates taken 10 at a time are refused in the modes All and In turn, which need
// the combinations. Random takes its picks straight from the candidates, so it goes on and leaves
// the list empty. The picks start at 01 although the ticket already holds 01.
TEST(BonusTickets, ManyCandidatesServeRandomPicksWithoutCombinations) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01ktwp");
    Lists list{{1, 2}};
    AppendBonusNumbers(path, ReadBonusCandidates(QStringLiteral("1-80")), 10, BonusMode::Random, 0, list,
                       DrawsOf({}));
    // Draws of 0 always take the lowest number left.
    EXPECT_EQ(ReadBytes(QString::fromStdString(path)), "01k01k02k03k04k05k06k07k08k09k10ktwp");
    EXPECT_TRUE(list.empty()) << "a list beyond the memory budget is not built";
}

TEST(BonusTickets, RandomModeBuildsTheCombinationListToo) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01k02ktwp");
    Lists list{{7}};
    AppendBonusNumbers(path, ReadBonusCandidates(QStringLiteral("09 03 05")), 2, BonusMode::Random, 0, list,
                       DrawsOf({0, 1}));
    // The list keeps the order of the candidates, so {9,3} stands in it, while the picks on the
    // ticket are sorted.
    EXPECT_EQ(list, (Lists{{9, 3}, {9, 5}, {3, 5}}));
    // Only the length is compared: the first draw takes 09, and whichever number the second one
    // takes, the ticket has four numbers.
    EXPECT_EQ(ReadBytes(QString::fromStdString(path)).size(), std::string("01k02k03k09ktwp").size());
}

TEST(BonusTickets, AnOutputLargerThanTheDiskIsRefusedBeforeWriting) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    // 1980 candidates taken two at a time: 1,959,210 combinations, eight bytes each behind every
    // ticket of no numbers; enough such tickets ask for twice the free space of the disk.
    std::string candidates = "1-99";
    // Each range adds the same 99 numbers again, and repeated candidates count as separate
    // entries: 20 * 99 = 1980.
    for (int i = 1; i < 20; ++i)
        candidates += " 1-99";
    const std::uint64_t combinations = BonusCombinationCount(1980, 2);
    ASSERT_EQ(combinations, 1959210u);
    const std::uint64_t available = std::filesystem::space(dir.path().toStdString()).available;
    // The size asked for follows the free space of the machine. With 100 GB free this gives about
    // 12760 tickets, a store of some 25 KB that would grow to 200 GB. The 1 added makes up for the
    // rounding of the division and keeps the store from being empty.
    const std::uint64_t tickets = 2 * available / (combinations * 8) + 1;
    const std::string store = StoreBytes(std::vector<std::string>(tickets, "tw"));
    WriteBytes(QString::fromStdString(path), store);
    Lists list;
    try {
        AppendBonusNumbers(path, ReadBonusCandidates(QString::fromStdString(candidates)), 2, BonusMode::All,
                           0, list, kNoDraw);
        ADD_FAILURE() << "not refused";
    } catch (const BonusRefused& e) {
        // Only the beginning is compared, because the amount needed differs from machine to
        // machine.
        EXPECT_TRUE(
            std::string(e.what()).starts_with("Not enough disk space: the tickets with bonus numbers need "))
            << e.what();
    }
    EXPECT_EQ(ReadBytes(QString::fromStdString(path)), store);
    EXPECT_EQ(FilesIn(dir.path().toStdString()), std::set<std::string>{"Tickets.Txt"});
    EXPECT_TRUE(list.empty()) << "the combinations are built only once the output is known to fit";
}

// A store of no bytes counts as unreadable. That differs from a store with bytes but no whole
// ticket, which EveryModeWritesItsBytes shows being rewritten as an empty one without an error.
TEST(BonusTickets, AStoreThatCannotBeReadIsReportedAndLeftAsItWas) {
    const struct {
        const char* name;
        int kind; // 0 missing, 1 empty, 2 a folder in its place
    } cases[] = {{"missing", 0}, {"empty", 1}, {"folder", 2}};
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        if (c.kind == 1)
            WriteBytes(QString::fromStdString(path), "");
        if (c.kind == 2)
            std::filesystem::create_directory(path);
        // Taken after the case is set up, as the starting point differs: nothing for the missing
        // store, the name Tickets.Txt for the empty file and for the folder.
        const std::set<std::string> before = FilesIn(dir.path().toStdString());
        Lists list;
        try {
            AppendBonusNumbers(path, std::vector<int>{9, 3}, 1, BonusMode::All, 0, list, kNoDraw);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TicketsError& e) {
            EXPECT_EQ(std::string(e.what()), "Read File Error: " + path) << c.name;
        }
        EXPECT_EQ(FilesIn(dir.path().toStdString()), before) << c.name;
        if (c.kind == 1) {
            EXPECT_EQ(ReadBytes(QString::fromStdString(path)), "");
        }
    }
}

TEST(BonusTickets, AScratchFileBesideTheStoreIsNeverRead) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01k02ktwp");
    // The neighbour is itself a well-formed store of two tickets, so reading it by mistake would
    // show both in the count, 2 instead of 1, and in the bytes. It must also come through
    // unchanged, so the append may not use this name for its own scratch file.
    WriteBytes(dir.path() + QStringLiteral("/tmp.Txt"), "55k56ktw57k58ktwp");
    Lists list;
    EXPECT_EQ(AppendBonusNumbers(path, std::vector<int>{3}, 1, BonusMode::InTurn, 0, list, kNoDraw), 1u);
    EXPECT_EQ(ReadBytes(QString::fromStdString(path)), "01k02k03ktwp");
    EXPECT_EQ(ReadBytes(dir.path() + QStringLiteral("/tmp.Txt")), "55k56ktw57k58ktwp");
}

// Goes in through the text, so that reading errors and refusals are seen as the caller gets them.
// Line breaks and blanks around the numbers are dropped, but two blanks between them are an error.
TEST(BonusTickets, TheGenerateStepReadsTheMemoText) {
    const struct {
        const char* name;
        const char* memo;
        int bonusCount;
        std::string expected; // "" when it raises
        const char* error;    // the message when it raises
        bool conversion;      // a conversion error rather than a refusal
    } cases[] = {
        {"memo with line breaks", "\r\n 09 03 \r\n", 1, "01k02k09ktw01k02k03ktwp", "", false},
        {"two blanks in a row", "09  03", 1, "", "'' is not a valid integer value", true},
        {"a word", "09 x", 1, "", "'x' is not a valid integer value", true},
        {"fewer candidates than the bonus count", "09", 2, "",
         "Each ticket takes 2 bonus numbers, but only 1 is given.", false},
        {"blanks only", "   ", 1, "", "Each ticket takes 1 bonus number, but only 0 are given.", false},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteBytes(QString::fromStdString(path), "01k02kywp");
        // The old entry has to go even when the text cannot be read, which happens before any
        // combination could be built.
        Lists list{{7, 7}};
        try {
            // One ticket and two candidates in mode All make two tickets, hence the 2 below. The
            // tag y of the ticket is lost on the way.
            const std::uint64_t written = AddBonusNumbersToTickets(path, QString::fromLatin1(c.memo),
                                                                   c.bonusCount, BonusMode::All, 0, &list);
            EXPECT_EQ(ReadBytes(QString::fromStdString(path)), c.expected) << c.name;
            EXPECT_EQ(written, 2u) << c.name;
            EXPECT_EQ(list, (Lists{{9}, {3}})) << c.name;
            // Reached without an exception, so a case that expects an error fails here.
            EXPECT_TRUE(c.expected.size() > 0) << c.name << ": did not raise";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(c.conversion) << c.name;
            EXPECT_STREQ(e.what(), c.error) << c.name;
        } catch (const BonusRefused& e) {
            EXPECT_FALSE(c.conversion) << c.name;
            EXPECT_STREQ(e.what(), c.error) << c.name;
        }
        // After either kind of error the store must hold the very bytes it began with, including
        // the tag y, which a rewrite would have removed.
        if (c.expected.empty()) {
            EXPECT_EQ(ReadBytes(QString::fromStdString(path)), "01k02kywp")
                << c.name << ": the tickets are kept";
            EXPECT_TRUE(list.empty()) << c.name;
        }
    }
}

} // namespace
