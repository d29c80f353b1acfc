#pragma once

#include "Combinatorics.h"

#include <cstdint>
#include <vector>

// The guarantee "t if t" for tickets of k numbers out of v picked numbers: every t of the picked
// numbers lie together in some ticket (a covering design).
struct Covering {
    int k = 0;
    int v = 0;
    int t = 0;
};

// How hard the search tries before it settles for the smallest design found.
struct SearchEffort {
    std::int64_t movesPerAttempt = 0; // per try at one design size
    int attempts = 0;                 // tries at one design size before giving up
};

// A covering built greedily: each ticket is grown from an uncovered t-set by the numbers that
// cover the most uncovered t-sets; tickets that the others make redundant are dropped. With
// cyclic set, the result is the base blocks of a cyclic covering (see CyclicDesign).
std::vector<Mask> GreedyCovering(const Covering& c, bool cyclic, std::uint64_t seed);

// Makes a covering smaller, one ticket (or base block) at a time: it drops the ticket that the
// others need least and mends the uncovered t-sets by simulated annealing on their number. It
// stops at floor tickets or at the first size not reached within the effort, and returns the
// smallest covering found. With cyclic set, start and the result are base blocks.
std::vector<Mask> ShrinkDesign(const Covering& c, bool cyclic, std::vector<Mask> start, std::int64_t floor,
                               const SearchEffort& effort, std::uint64_t seed);

// The blocks of a cyclic design: every base block shifted by 0..v-1, each distinct block once.
std::vector<Mask> CyclicDesign(const std::vector<Mask>& bases, int v);

// The number of t-sets that lie in no block.
std::int64_t CountUncovered(const Covering& c, const std::vector<Mask>& blocks);
