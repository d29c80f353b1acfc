/*
 * Judges a ticket by condition rows. JudgeRows selects the numbers at each row's positions, hands
 * them to the check its caller passed in, counts the rows that hold and lets LogicListAccepts
 * decide from that count and the number of rows. The advanced tests choose the check by the row's
 * sub-kind, while the set tests compare the selected numbers with the row's number set.
 * TestHistoryDrawings uses no row logic and compares the ticket with past drawings position by
 * position.
 */
#include "RowTests.h"

#include "filtering/Selection.h"
#include "filtering/TicketTests.h"

#include <algorithm>
#include <array>

namespace {

// The numbers a row selects. Rows of up to 128 positions select into a buffer on the stack, so a
// test allocates nothing for the rows the condition dialogs write.
class RowSelection {
public:
    // The result points into this object's buffer, so it holds only until the next Select call;
    // JudgeRows is done with one row before it selects the next.
    Selection Select(std::span<const int> ticket, std::span<const int> positions) {
        std::span<int> out(stack_);
        // The buffer must be at least as long as positions, because SelectByPositions stops
        // silently when it is full.
        if (positions.size() > stack_.size()) {
            heap_.resize(positions.size());
            out = heap_;
        }
        return {out.data(), SelectByPositions(ticket, positions, out)};
    }

private:
    std::array<int, 128> stack_;
    std::vector<int> heap_;
};

// The row count comes from one list and the others may be shorter, so their entries are read
// through here. A row lacking positions then selects nothing.
std::span<const int> RowEntry(RowLists lists, std::size_t row) {
    if (row < lists.size())
        return lists[row];
    return {};
}

// Counts the rows for which holds(row, selection) is true and judges the count by the row logic.
template <class Holds>
bool JudgeRows(std::span<const int> ticket, std::size_t rows, RowLists rowPositions,
               const LogicList& rowLogic, Holds holds) {
    RowSelection selection;
    long long passing = 0;
    for (std::size_t row = 0; row < rows; ++row)
        if (holds(row, selection.Select(ticket, RowEntry(rowPositions, row))))
            ++passing;
    // Items is the number of rows, whether they held or not. With no rows, LogicAndCode accepts (0
    // equals 0) and LogicOrCode rejects.
    return LogicListAccepts(rowLogic, passing, static_cast<long long>(rows));
}

// Walks the set and not the selection, so a number selected twice adds nothing: selected 3, 3, 8
// against the set 3, 5, 8 gives 2.
long long HitCount(std::span<const int> selected, std::span<const int> numberSet) {
    return std::count_if(numberSet.begin(), numberSet.end(), [selected](int n) {
        return std::find(selected.begin(), selected.end(), n) != selected.end();
    });
}

} // namespace

bool TestAdvancedCounts(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                        RowLists rowValues, const LogicList& rowLogic, int maxNumber) {
    return JudgeRows(ticket, subKinds.size(), rowPositions, rowLogic, [&](std::size_t row, Selection s) {
        const AcceptedValues v = RowEntry(rowValues, row);
        switch (subKinds[row]) {
        case 1:
            return TestOddCount(s, v);
        case 2:
            return TestEvenCount(s, v);
        case 3:
            return TestHighCount(s, v, maxNumber);
        case 4:
            return TestLowCount(s, v, maxNumber);
        case 5:
            return TestPrimeCount(s, v);
        // A row with an unknown sub-kind never holds but still counts as an item, so under
        // LogicAndCode it fails the whole test.
        default:
            return false;
        }
    });
}

bool TestAdvancedSums(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                      RowLists rowValues, const LogicList& rowLogic, int maxNumber) {
    return JudgeRows(ticket, subKinds.size(), rowPositions, rowLogic, [&](std::size_t row, Selection s) {
        const AcceptedValues v = RowEntry(rowValues, row);
        switch (subKinds[row]) {
        case 1:
            return TestNumberSum(s, v);
        case 2:
            return TestHighNumbersSum(s, v, maxNumber);
        case 3:
            return TestLowNumbersSum(s, v, maxNumber);
        case 4:
            return TestOddNumbersSum(s, v);
        case 5:
            return TestEvenNumbersSum(s, v);
        case 6:
            return TestPrimeSum(s, v);
        case 7:
            return TestUnitNumberSum(s, v);
        default:
            return false;
        }
    });
}

bool TestAdvancedSuccessive(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                            RowLists rowValues, const LogicList& rowLogic) {
    return JudgeRows(ticket, subKinds.size(), rowPositions, rowLogic, [&](std::size_t row, Selection s) {
        const AcceptedValues v = RowEntry(rowValues, row);
        const int subKind = subKinds[row];
        switch (subKind) {
        case 1:
            return TestSuccessive(s, v);
        case 2:
            return TestSuccessiveGroups(s, v);
        case 3:
            return TestOddSuccessive(s, v);
        case 4:
            return TestEvenSuccessive(s, v);
        case 5:
        case 6:
        case 7:
        case 8:
            // Sub-kinds 5 to 8 become the lengths 2 to 5, for example 7 - 3 = 4.
            return TestSuccessiveExactly(s, v, subKind - 3);
        default:
            return false;
        }
    });
}

bool CountGroupHits(std::span<const int> selected, std::span<const int> numberSet,
                    std::span<const int> counts) {
    return AcceptsValue(counts, HitCount(selected, numberSet));
}

// An empty set is contained in any selection, since 0 hits equal its size 0. An entry listed twice
// raises both sides by one and changes nothing.
bool ContainsAllNumbers(std::span<const int> selected, std::span<const int> numberSet) {
    return HitCount(selected, numberSet) == static_cast<long long>(numberSet.size());
}

bool CountLockedGroupHits(std::span<const int> selected, int key, std::span<const int> numberSet,
                          std::span<const int> counts) {
    // Without the key the row holds at once, and neither the set nor the counts are looked at.
    if (std::find(selected.begin(), selected.end(), key) == selected.end())
        return true;
    return CountGroupHits(selected, numberSet, counts);
}

bool TestNumberGroups(std::span<const int> ticket, RowLists rowSets, RowLists rowPositions,
                      RowLists rowValues, const LogicList& rowLogic) {
    return JudgeRows(ticket, rowSets.size(), rowPositions, rowLogic, [&](std::size_t row, Selection s) {
        return CountGroupHits(s, rowSets[row], RowEntry(rowValues, row));
    });
}

bool TestMustContain(std::span<const int> ticket, RowLists rowSets, RowLists rowPositions,
                     const LogicList& rowLogic) {
    return JudgeRows(ticket, rowSets.size(), rowPositions, rowLogic,
                     [&](std::size_t row, Selection s) { return ContainsAllNumbers(s, rowSets[row]); });
}

bool TestLockedNumbers(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                       RowLists rowSets, RowLists rowValues, const LogicList& rowLogic) {
    // The entry of subKinds is a lottery number here, searched for among the selected numbers, and
    // not a choice of measure.
    return JudgeRows(ticket, subKinds.size(), rowPositions, rowLogic, [&](std::size_t row, Selection s) {
        return CountLockedGroupHits(s, subKinds[row], RowEntry(rowSets, row), RowEntry(rowValues, row));
    });
}

// With positions 1 to 3, the ticket 3, 9, 20 and the drawing 3, 11, 20 agree at two places; if 2
// is among the counts, the drawing is hit and the ticket fails. Without drawings the test holds.
bool TestHistoryDrawings(std::span<const int> ticket, RowLists drawings, std::span<const int> positions,
                         RowLists rowValues) {
    const std::span<const int> counts = RowEntry(rowValues, 0);
    bool hit = false;
    for (const std::vector<int>& drawing : drawings) {
        long long equal = 0;
        // A position must lie inside both the ticket and the drawing, as a drawing may be shorter.
        for (int p : positions)
            if (p >= 1 && static_cast<std::size_t>(p) <= ticket.size() &&
                static_cast<std::size_t>(p) <= drawing.size() && ticket[p - 1] == drawing[p - 1])
                ++equal;
        hit = hit || AcceptsValue(counts, equal);
    }
    return !hit;
}
