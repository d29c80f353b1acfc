/*
 * Decides for each filter record whether a ticket passes it, choosing the test by the record's
 * kind alone. Selected kinds reduce the numbers at the record's positions to one measure and look
 * it up among the accepted values; row kinds test the whole ticket against the record's rows. The
 * answer is then compared with Hold. EvaluateTicket does this directly and counts in the records,
 * while TicketEvaluator prepares the records once and counts in an array of the caller, so a
 * change to the rules of one has to be made in the other too.
 */
#include "KindDispatch.h"

#include "filtering/BaseMeasures.h"
#include "filtering/DigitMeasures.h"
#include "filtering/RowTests.h"
#include "filtering/Selection.h"
#include "filtering/TicketTests.h"

#include <algorithm>

// The two ranges leave out 22 to 39, which are tested by rows, and 40, which has no test. A kind
// added here also needs a measure in MeasureSelectedKind, or it would be measured as -1.
bool IsSelectedKind(int kind) {
    return (kind >= 1 && kind <= 21) || (kind >= 41 && kind <= 69);
}

bool IsEvaluatedKind(int kind) {
    return kind >= 1 && kind <= 69 && kind != 40;
}

// Here s holds the numbers already selected by position. Kinds 21 and 45 also receive the
// positions themselves, together with the last drawing.
long long MeasureSelectedKind(int kind, std::span<const int> s, std::span<const int> positions,
                              const FilterContext& context) {
    switch (kind) {
    case 1:
        return MeasureOddCount(s);
    case 2:
        return MeasureEvenCount(s);
    case 3:
        return MeasureHighCount(s, context.MaxNumber);
    case 4:
        return MeasureLowCount(s, context.MaxNumber);
    case 5:
        return MeasurePrimeCount(s);
    case 6:
        return MeasureNumberSum(s);
    case 7:
        return MeasureAverageValue(s);
    case 8:
        return MeasureUnitNumberSum(s);
    case 9:
        return MeasureUnitDifferentNumbers(s);
    case 10:
        return MeasureSuccessive(s);
    case 11:
        return MeasureSuccessiveGroups(s);
    case 12:
        return MeasureOddSuccessive(s);
    case 13:
        return MeasureEvenSuccessive(s);
    case 14:
        return MeasureMinimumNumber(s);
    case 15:
        return MeasureMaximumNumber(s);
    case 16:
        return MeasureFirstLastDistance(s);
    case 17:
        return MeasureMaxDistance(s);
    case 18:
        return MeasureAverageDistance(s);
    case 19:
        return MeasureDifferentDistance(s);
    case 20:
        return MeasureAC(s);
    case 21:
        return MeasureSameLastDrawn(s, context.LastDrawn, positions);
    case 41:
        return MeasureSumParity(s);
    case 42:
        return MeasureUnitNumberGroupCount(s);
    case 43:
        return MeasureDecadeGroupCount(s);
    case 44:
        return MeasureDifferentDecadeCount(s);
    case 45:
        return MeasureSameEndUnitsWithLastDrawn(s, context.LastDrawn, positions);
    case 46:
        return MeasureHighUnitsCount(s);
    case 47:
        return MeasureOddUnitsCount(s);
    case 48:
        return MeasureLowest4UnitsCount(s);
    case 49:
        return MeasureSuccessivePairedUnitsCount(s);
    case 50:
        return MeasurePairsCountOddAndEvenUnits(s);
    case 51:
        return MeasureInterChangeableUnitsCount(s, context.MaxNumber);
    case 52:
        return MeasureCountFor123Units(s);
    case 53:
        return MeasureEvenUnitsCount(s);
    case 54:
        return MeasurePairsCountEvenUnitsOnly(s);
    case 55:
        return MeasurePairsCountFor123Units(s);
    case 56:
        return MeasureSuccessiveEndUnits(s);
    case 57:
        return MeasurePairsCountOddUnitsOnly(s);
    case 68:
        return MeasureRootSum(s);
    case 69:
        return MeasureDigitSum(s);
    default:
        // These ten kinds share one measure, with the digit taken from the kind: 58 counts digit
        // 0, 60 digit 2 and 67 digit 9.
        if (kind >= 58 && kind <= 67)
            return MeasureUnitsDigitCount(s, kind - 58);
        return -1;
    }
}

namespace {

// The test of a kind made of rows (22 to 39) on the whole ticket.
bool TestRowKind(const TFilters_Structure& r, std::span<const int> ticket, const FilterContext& context) {
    // The default takes whatever has no case, so callers must first rule out the selected kinds
    // and those without a test, such as 40.
    switch (r.Condition_Tag) {
    case 22:
        return TestAdvancedCounts(ticket, r.SubKinds, r.RowPositions, r.RowValues, r.RowLogic,
                                  context.MaxNumber);
    case 23:
        return TestAdvancedSums(ticket, r.SubKinds, r.RowPositions, r.RowValues, r.RowLogic,
                                context.MaxNumber);
    case 24:
        return TestAdvancedSuccessive(ticket, r.SubKinds, r.RowPositions, r.RowValues, r.RowLogic);
    case 27:
        return TestMustContain(ticket, r.RowSets, r.RowPositions, r.RowLogic);
    case 28:
        // RowPositions goes before RowSets here, the reverse of the calls for kind 27 and the
        // group kinds. Both have the same type, so a mix-up would compile.
        return TestLockedNumbers(ticket, r.SubKinds, r.RowPositions, r.RowSets, r.RowValues, r.RowLogic);
    case 38:
        return TestHistoryDrawings(ticket, r.RowSets, r.Positions, r.RowValues);
    default: // 25, 26, 29 to 37 and 39
        return TestNumberGroups(ticket, r.RowSets, r.RowPositions, r.RowValues, r.RowLogic);
    }
}

} // namespace

// Gives the bare answer of the test, without Hold. The false for a kind without a test is not a
// rejection: compared with a Hold of false it would count as a pass, so callers that apply Hold
// have to check IsEvaluatedKind first.
bool TestFilterRecord(const TFilters_Structure& record, std::span<const int> ticket,
                      const FilterContext& context) {
    const int kind = record.Condition_Tag;
    if (!IsEvaluatedKind(kind))
        return false;
    if (!IsSelectedKind(kind))
        return TestRowKind(record, ticket, context);
    const std::vector<int> selection = SelectByPositions(ticket, record.Positions);
    return AcceptsValue(record.Values, MeasureSelectedKind(kind, selection, record.Positions, context));
}

int EvaluateTicket(std::span<const int> ticket, std::vector<TFilters_Structure>& records,
                   const FilterContext& context) {
    int passing = 0;
    for (TFilters_Structure& record : records) {
        if (!IsEvaluatedKind(record.Condition_Tag))
            continue;
        // A record passes when answer and Hold agree: with Hold false, a ticket whose test fails
        // is the one counted.
        if (TestFilterRecord(record, ticket, context) == record.Hold) {
            ++record.PassCount;
            ++passing;
        }
    }
    return passing;
}

// The binary search depends on the sorting done in the TicketEvaluator constructor.
bool TicketEvaluator::AcceptedSet::HoldsOther(long long m) const {
    return std::binary_search(others.begin(), others.end(), m);
}

// Keeps pointers to the records instead of copies, so they must outlive the evaluator and stay in
// place.
TicketEvaluator::TicketEvaluator(std::span<const TFilters_Structure> records, const FilterContext& context)
    : context_(context) {
    std::size_t longestPositions = 0;
    prepared_.reserve(records.size());
    for (const TFilters_Structure& record : records) {
        Prepared p;
        p.record = &record;
        p.kind = record.Condition_Tag;
        p.hold = record.Hold;
        p.evaluated = IsEvaluatedKind(p.kind);
        p.selected = IsSelectedKind(p.kind);
        if (p.selected) {
            const std::vector<int>& positions = record.Positions;
            // Positions that run 1, 2, 3 and so on without a gap select the front of the ticket,
            // which Evaluate can view without copying. Here {1, 2, 3} stores 3, while {1, 3} and
            // an empty list store 0, meaning the general selection is needed.
            bool identity = !positions.empty();
            for (std::size_t i = 0; i < positions.size() && identity; ++i)
                identity = positions[i] == static_cast<int>(i + 1);
            p.identity = identity ? positions.size() : 0;
            longestPositions = std::max(longestPositions, positions.size());
            // One bit per value in 64-bit words. TableSize has to be a multiple of 64, or the
            // highest values would fall beyond the last word.
            p.accepted.bits.assign(AcceptedSet::TableSize / 64, 0);
            for (int v : record.Values) {
                // Value 70, if within the table, sets bit 6 of word 1. Negative values and those
                // from TableSize up cannot be indexed and go to the sorted list.
                if (v >= 0 && v < AcceptedSet::TableSize)
                    p.accepted.bits[static_cast<std::size_t>(v) >> 6] |= std::uint64_t{1} << (v & 63);
                else
                    p.accepted.others.push_back(v);
            }
            std::sort(p.accepted.others.begin(), p.accepted.others.end());
        }
        // Records without a test are added as well, so that an index in prepared_ is also the
        // record's index in passCounts.
        prepared_.push_back(std::move(p));
    }
    // Sized for the longest position list, so that one buffer serves every selected record.
    scratch_.resize(longestPositions);
}

// Adds to passCounts without clearing it, so counts build up over the tickets; it needs an entry
// for each record. The result lies between 0 and the number of records, which lets the run use it
// as an index into its accepted table. The shared scratch_ buffer means that threads need an
// evaluator each.
int TicketEvaluator::Evaluate(std::span<const int> ticket, std::span<std::int64_t> passCounts) {
    int passing = 0;
    for (std::size_t i = 0; i < prepared_.size(); ++i) {
        const Prepared& p = prepared_[i];
        if (!p.evaluated)
            continue;
        bool holds;
        if (p.selected) {
            std::span<const int> selection;
            // The length is capped because first() must not go past the end of the span: positions
            // 1 to 6 on a ticket of 5 numbers give those 5. In the other branch the selection is a
            // view of scratch_, valid until the next record overwrites it.
            if (p.identity != 0)
                selection = ticket.first(std::min(p.identity, ticket.size()));
            else
                selection = {scratch_.data(), SelectByPositions(ticket, p.record->Positions, scratch_)};
            holds = p.accepted.Holds(MeasureSelectedKind(p.kind, selection, p.record->Positions, context_));
        } else {
            holds = TestRowKind(*p.record, ticket, context_);
        }
        if (holds == p.hold) {
            ++passCounts[i];
            ++passing;
        }
    }
    return passing;
}
