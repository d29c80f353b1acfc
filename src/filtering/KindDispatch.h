#pragma once

// The kind dispatch of a filtering run: for one ticket, every filter record in order is tested with
// the test of its kind (Condition_Tag alone chooses it), and the record passes when the test's
// result equals its Hold flag.
//
// The kinds 1-21 and 41-69 measure the ticket's numbers at the record's Positions (positions
// outside the ticket passed over) and hold when the measure is one of the record's Values; the
// kinds 22-39 hand the whole ticket to their row tests. Records of any other kind (0, 40, 70 and
// above) are never tested and never pass.

#include "filtering/FilterStructure.h"

#include <cstdint>
#include <span>
#include <vector>

// What some tests read of the current lottery, taken once when a run starts.
struct FilterContext {
    int MaxNumber = 0;          // highest number of the lottery (high and low numbers, kind 51)
    std::vector<int> LastDrawn; // numbers of the chosen past drawing (kinds 21 and 45)
};

// Whether a record of this kind is tested.
bool IsEvaluatedKind(int kind);
// Whether the kind measures the numbers at the record's Positions against its Values.
bool IsSelectedKind(int kind);

// The measure of a measured kind (IsSelectedKind) on a selection; positions are the record's
// Positions (kinds 21 and 45 take the chosen drawing's numbers there).
long long MeasureSelectedKind(int kind, std::span<const int> selection, std::span<const int> positions,
                              const FilterContext& context);

// The result of the record's test on a ticket, before it is compared with Hold; false for a kind
// that is not tested.
bool TestFilterRecord(const TFilters_Structure& record, std::span<const int> ticket,
                      const FilterContext& context);

// Tests every record on one ticket: adds one to the PassCount of every record that passed and
// returns how many passed.
int EvaluateTicket(std::span<const int> ticket, std::vector<TFilters_Structure>& records,
                   const FilterContext& context);

// The same evaluation prepared once for a whole run, for one thread: accepted values are looked
// up in a table, a selection of the positions 1..k is the ticket itself, and nothing is allocated
// per ticket. The records must outlive the evaluator.
class TicketEvaluator {
public:
    TicketEvaluator(std::span<const TFilters_Structure> records, const FilterContext& context);

    // How many records the ticket passed; adds one to passCounts[i] for every record i that passed.
    int Evaluate(std::span<const int> ticket, std::span<std::int64_t> passCounts);

private:
    // Accepted values: a bit per value from 0 to 4095, the rest in a sorted list.
    struct AcceptedSet {
        static constexpr int TableSize = 4096;
        std::vector<std::uint64_t> bits;
        std::vector<long long> others;
        bool Holds(long long m) const {
            if (m >= 0 && m < TableSize)
                return (bits[static_cast<std::size_t>(m) >> 6] >> (m & 63)) & 1u;
            return HoldsOther(m);
        }
        bool HoldsOther(long long m) const;
    };
    struct Prepared {
        const TFilters_Structure* record = nullptr;
        int kind = 0;
        bool hold = true;
        bool evaluated = false;
        bool selected = false;    // measured on the selection
        std::size_t identity = 0; // positions are 1..identity (0: they are not)
        AcceptedSet accepted;
    };

    std::vector<Prepared> prepared_;
    FilterContext context_;
    std::vector<int> scratch_;
};
