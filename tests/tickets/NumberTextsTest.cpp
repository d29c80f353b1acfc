/*
 * Covers the helpers that turn chosen numbers into two-digit texts: filling the table of 80 text
 * slots, sorting, and removing blanks. A fill writes each valid text to the slot of its own index
 * and leaves other slots alone, so what a table holds depends on all fills made on it so far.
 * Sorting goes by value and throws on text that is no number, whereas a fill passes over such text
 * silently.
 */
#include "tickets/NumberTexts.h"
#include "platform/StrToInt.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

namespace {

// Copies the first slots for comparison as one vector; count must not exceed the size of the
// table.
std::vector<std::string> Slots(const NumberTextSlots& table, std::size_t count) {
    return std::vector<std::string>(table.begin(), table.begin() + count);
}

} // namespace

TEST(FillNumberTexts, FirstFillLeavesTheRestEmpty) {
    NumberTextSlots table{};
    FillNumberTexts(table, {"03", "11", "19", "27", "35", "43"});
    EXPECT_EQ(Slots(table, 8), (std::vector<std::string>{"03", "11", "19", "27", "35", "43", "", ""}));
    // Looks at the whole remainder, past the eight slots compared above.
    for (std::size_t i = 6; i < table.size(); ++i)
        EXPECT_TRUE(table[i].empty()) << i;
}

// A shorter fill does not clear the tail: after ten texts and then six, slots 7 to 10 still hold
// 07 to 10. Invalid text does not shift the ones after it either, so 07 behind six bad texts lands
// in the seventh slot. Valid means exactly two digits from 01 to 80, which is why a plain 1 or 5
// is passed over.
TEST(FillNumberTexts, SlotsKeepWhatNoLaterFillReached) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> fills;
        std::vector<std::string> expected; // the first slots after all fills
    } cases[] = {
        {"ten then six",
         {{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}, {"21", "22", "23", "24", "25", "26"}},
         {"21", "22", "23", "24", "25", "26", "07", "08", "09", "10", ""}},
        {"arranged order is kept", {{"09", "02", "20"}}, {"09", "02", "20", ""}},
        {"a text that is no number text leaves its slot",
         {{"01", "02", "03"}, {"09", "5", "20"}},
         {"09", "02", "20", ""}},
        {"invalid texts", {{"00", "81", " 1", "", "1", "ab", "07"}}, {"", "", "", "", "", "", "07", ""}},
        {"the same text twice", {{"05", "05"}}, {"05", "05", ""}},
        {"an empty selection changes nothing", {{"01", "02"}, {}}, {"01", "02", ""}},
    };
    for (const Case& c : cases) {
        // One table serves all fills of a case, since the leftovers between fills are what is
        // tested.
        NumberTextSlots table{};
        for (const auto& fill : c.fills)
            FillNumberTexts(table, fill);
        EXPECT_EQ(Slots(table, c.expected.size()), c.expected) << c.name;
    }
}

// Tries each of the 80 numbers at each of the 80 indexes. The x entries in front are no number
// texts, so their slots must stay empty and only slot i may change.
TEST(FillNumberTexts, EveryTextReachesItsOwnSlotOnly) {
    for (int i = 0; i < 80; ++i) {
        for (int n = 1; n <= 80; ++n) {
            NumberTextSlots table{};
            std::vector<std::string> selection(static_cast<std::size_t>(i) + 1, "x");
            selection[i] = TwoDigitText(n);
            FillNumberTexts(table, selection);
            for (int s = 0; s < 80; ++s)
                ASSERT_EQ(table[s], s == i ? selection[i] : "") << "index " << i << ", number " << n;
        }
    }
}

TEST(FillNumberTexts, MoreThanEightyTextsFillTheEightySlots) {
    std::vector<std::string> selection;
    for (int n = 1; n <= 80; ++n)
        selection.push_back(TwoDigitText(n));
    // The 81st text has no slot. It is valid, so it would show up in the first slot if the index
    // wrapped around, though 01 is there already.
    selection.push_back("01");
    NumberTextSlots table{};
    FillNumberTexts(table, selection);
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(table[i], selection[i]);
}

// The selection is changed and then destroyed before the slots are read, so the table must own
// copies of the texts.
TEST(FillNumberTexts, SlotsDoNotReferToTheSelection) {
    NumberTextSlots table{};
    {
        std::vector<std::string> selection{"12", "34"};
        FillNumberTexts(table, selection);
        selection[0] = "99";
    }
    EXPECT_EQ(table[0], "12");
    EXPECT_EQ(table[1], "34");
}

// 100 comes after 3, although its result 0100 would sort before 03 as text; the order is taken
// from the values. Equal numbers are all kept.
TEST(SortNumberTexts, SortsNumericallyAsTwoDigitTexts) {
    struct Case {
        std::vector<std::string> in;
        std::vector<std::string> out;
    } cases[] = {
        {{"7", "05", "12"}, {"05", "07", "12"}},
        {{"10", "10"}, {"10", "10"}},
        {{"44", "04", "31", "09", "17", "52"}, {"04", "09", "17", "31", "44", "52"}},
        {{}, {}},
        {{"100", "3"}, {"03", "0100"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortNumberTexts(c.in), c.out);
}

// A single bad text makes the whole call throw, even beside a valid one. Texts that merely begin
// with a digit, such as 0a and 1 2, are refused too.
TEST(SortNumberTexts, RejectsTextsThatAreNoNumbers) {
    for (const char* bad : {"", "ab", "0a", "1 2"})
        EXPECT_THROW(SortNumberTexts({"01", bad}), EConvertError) << bad;
}

// Blanks go from the middle as well as from both ends, but a tab stays.
TEST(RemoveSpaces, TakesOutBlanksOnly) {
    EXPECT_EQ(RemoveSpaces("  01 02  03 "), "010203");
    EXPECT_EQ(RemoveSpaces("01\t02"), "01\t02");
    EXPECT_EQ(RemoveSpaces(""), "");
    EXPECT_EQ(RemoveSpaces("   "), "");
}
