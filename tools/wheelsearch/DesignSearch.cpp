/*
 * Builds coverings greedily and shrinks them by local search, with CoverState keeping the counts.
 * ShrinkDesign drops one block from the best covering and lets Anneal swap numbers until no t-set
 * is uncovered; only then does the smaller covering become the new best. In cyclic mode the blocks
 * are base blocks, which CyclicDesign expands. The order of the random draws is part of the
 * result, so adding, removing or moving a draw changes the designs a seed gives.
 */
#include "DesignSearch.h"

#include "CoverState.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

namespace {

// The annealing temperature falls from kHot to kCold by kCooling every level, then starts over.
constexpr double kHot = 0.3;
constexpr double kCold = 0.15;
// From kHot to below kCold takes 693 levels, as 0.999 to the power 693 is just under one half.
constexpr double kCooling = 0.999;

// Skips between 0 and size - 1 of the lowest members and returns the next one, so the set must not
// be empty.
int RandomMember(Mask set, Random& random) {
    for (std::uint32_t skip = random.Below(static_cast<std::uint32_t>(__builtin_popcount(set))); skip > 0;
         --skip)
        set &= set - 1;
    return __builtin_ctz(set);
}

// Chooses a move that covers one random uncovered t-set: a block holding t - 1 of its numbers
// (found by sampling, else among the blocks holding most of them) swaps one of its other
// numbers for the missing one. A cyclic design holds every shift of its base blocks, so any
// shift of the t-set may be covered instead.
void ChooseMove(const CoverState& state, Random& random, std::size_t& index, int& out, int& in) {
    Mask defect = state.Defect(random.Below(static_cast<std::uint32_t>(state.Cost())));
    const std::vector<Mask>& blocks = state.Blocks();
    const auto count = static_cast<std::uint32_t>(blocks.size());
    const auto shifts = static_cast<std::uint32_t>(state.cyclic() ? state.v() : 1);
    const int wanted = state.t() - 1;
    bool found = false;
    // The number of tries grows with the block and shift pairs: 20 blocks in a plain state allow
    // 40 tries before the full scan.
    for (std::uint32_t tries = 0; tries < 2 * count * shifts && !found; ++tries) {
        index = random.Below(count);
        const Mask shifted = Shifted(defect, static_cast<int>(random.Below(shifts)), state.v());
        found = __builtin_popcount(blocks[index] & shifted) == wanted;
        if (found)
            defect = shifted;
    }
    if (!found) {
        int best = -1;
        std::uint32_t ties = 0;
        Mask bestShifted = defect;
        for (std::size_t i = 0; i < blocks.size(); ++i)
            for (std::uint32_t shift = 0; shift < shifts; ++shift) {
                const Mask shifted = Shifted(defect, static_cast<int>(shift), state.v());
                const int meet = __builtin_popcount(blocks[i] & shifted);
                if (meet > best) {
                    best = meet;
                    ties = 0;
                }
                // The n-th equal candidate replaces the choice with chance 1/n, which gives ties
                // equal chances without storing them. The first is certain to be taken, because
                // Below(1) is 0.
                if (meet == best && random.Below(++ties) == 0) {
                    index = i;
                    bestShifted = shifted;
                }
            }
        defect = bestShifted;
    }
    // No block contains an uncovered t-set, so there is a missing number to bring in. With t - 1
    // numbers already in the block it is the only one and the swap covers the t-set; with fewer,
    // the swap just brings the block one number closer.
    out = RandomMember(blocks[index] & ~defect, random);
    in = RandomMember(defect & ~blocks[index], random);
}

// Simulated annealing on the number of uncovered t-sets; true when it reaches none.
bool Anneal(CoverState& state, std::int64_t moves, Random& random) {
    // A level lasts 200 moves up to 50 blocks and 4 moves per block beyond that.
    const std::int64_t levelLength =
        std::max<std::int64_t>(200, 4 * static_cast<std::int64_t>(state.Blocks().size()));
    double temperature = kHot;
    for (std::int64_t move = 0; move < moves; ++move) {
        if (state.Cost() == 0)
            return true;
        if (move % levelLength == levelLength - 1) {
            temperature *= kCooling;
            if (temperature < kCold)
                temperature = kHot;
        }
        std::size_t index = 0;
        int out = 0;
        int in = 0;
        ChooseMove(state, random, index, out, in);
        if (!state.cyclic()) {
            const int delta = state.SwapDelta(index, out, in);
            // Swaps that leave the count unchanged are taken too. One that adds a single defect
            // passes with chance exp(-1 / 0.3), about 3.6 %, at kHot and exp(-1 / 0.15), about
            // 0.13 %, at kCold.
            if (delta <= 0 || random.Unit() < std::exp(-delta / temperature))
                state.Swap(index, out, in);
            continue;
        }
        // In a cyclic state the change is made and taken back when refused.
        const auto before = static_cast<std::int64_t>(state.Cost());
        // SwapDelta cannot be used here, so the real counts are compared. The reverse swap
        // restores the block and the counts, though the defects may end up in another order.
        state.Swap(index, out, in);
        const std::int64_t delta = static_cast<std::int64_t>(state.Cost()) - before;
        if (delta > 0 && random.Unit() >= std::exp(-static_cast<double>(delta) / temperature))
            state.Swap(index, in, out);
    }
    // The loop tests the cost before a move, so success on the very last move is seen only here.
    return state.Cost() == 0;
}

// The block whose loss leaves the fewest t-sets uncovered.
std::size_t LeastNeededBlock(const CoverState& state) {
    // Equal counts keep the earliest block, so the choice depends only on the state and draws no
    // random number.
    std::size_t least = 0;
    int fewest = -1;
    for (std::size_t i = 0; i < state.Blocks().size(); ++i) {
        const int unique = state.UniquelyHeld(i);
        if (fewest < 0 || unique < fewest) {
            fewest = unique;
            least = i;
        }
    }
    return least;
}

} // namespace

std::vector<Mask> GreedyCovering(const Covering& c, bool cyclic, std::uint64_t seed) {
    Random random(seed);
    CoverState state(c.v, c.k, c.t, cyclic);
    state.Load({});
    while (state.Cost() != 0) {
        // Growing from a defect means each new block covers at least that t-set, so the outer loop
        // ends.
        Mask block = state.Defect(random.Below(static_cast<std::uint32_t>(state.Cost())));
        while (__builtin_popcount(block) < c.k) {
            // Joining p to each (t-1)-subset gives exactly the t-sets that p would add: a block of
            // 4 numbers with t = 3 has 6 pairs, so 6 t-sets are checked.
            const std::vector<Mask> parts = SubsetsOf(block, c.t - 1);
            int bestGain = -1;
            int bestPoint = 0;
            std::uint32_t ties = 0;
            for (int p = 0; p < c.v; ++p) {
                if (block & (Mask(1) << p))
                    continue;
                int gain = 0;
                for (Mask part : parts)
                    gain += state.Held(part | (Mask(1) << p)) == 0;
                if (gain > bestGain) {
                    bestGain = gain;
                    ties = 0;
                }
                if (gain == bestGain && random.Below(++ties) == 0)
                    bestPoint = p;
            }
            block |= Mask(1) << bestPoint;
        }
        state.Add(block);
    }
    // Going backwards tests each block once: the block that RemoveAt moves into place i, and one
    // added back at the end, have both been tested already. A block found necessary stays so,
    // since later removals only lower the counts.
    for (std::size_t i = state.Blocks().size(); i-- > 0;) {
        const Mask block = state.Blocks()[i];
        state.RemoveAt(i);
        if (state.Cost() != 0)
            state.Add(block);
    }
    return state.Blocks();
}

std::vector<Mask> ShrinkDesign(const Covering& c, bool cyclic, std::vector<Mask> start, std::int64_t floor,
                               const SearchEffort& effort, std::uint64_t seed) {
    Random random(seed);
    CoverState state(c.v, c.k, c.t, cyclic);
    // start must already be a covering, because it is returned unchanged when it is at the floor
    // or the first size is not reached.
    std::vector<Mask> best = std::move(start);
    while (static_cast<std::int64_t>(best.size()) > floor) {
        bool reached = false;
        for (int attempt = 0; attempt < effort.attempts && !reached; ++attempt) {
            // Each attempt drops the same block from the same covering; attempts differ only
            // because the generator runs on.
            state.Load(best);
            state.RemoveAt(LeastNeededBlock(state));
            reached = Anneal(state, effort.movesPerAttempt, random);
        }
        if (!reached)
            break;
        best = state.Blocks();
    }
    return best;
}

std::vector<Mask> CyclicDesign(const std::vector<Mask>& bases, int v) {
    std::vector<Mask> blocks;
    for (Mask base : bases)
        for (int shift = 0; shift < v; ++shift)
            blocks.push_back(Shifted(base, shift, v));
    // unique removes only neighbouring duplicates, so the sort must come first. Duplicates arise
    // when a shift maps a base onto itself: v = 9 with members 0, 3, 6 gives 3 distinct blocks,
    // not 9.
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    return blocks;
}

std::int64_t CountUncovered(const Covering& c, const std::vector<Mask>& blocks) {
    // Shifts are not counted here, so a cyclic design has to be expanded by CyclicDesign first.
    CoverState state(c.v, c.k, c.t, false);
    state.Load(blocks);
    return static_cast<std::int64_t>(state.Cost());
}
