#pragma once

#include "Combinatorics.h"

#include <cstdint>
#include <vector>

// The working state of a covering search: blocks of k numbers out of v and, for every t-set, how
// many blocks hold it. A defect is a t-set that no block holds; the blocks cover every t-set
// when there is no defect.
//
// A cyclic state holds base blocks: the design is every base block with every number i replaced
// by i + j modulo v, for j = 0..v-1. A base block then holds its own t-sets and all their shifts,
// so the counts are kept per class of t-sets equal up to a shift, and a defect is such a class.
class CoverState {
public:
    CoverState(int v, int k, int t, bool cyclic);

    void Load(const std::vector<Mask>& blocks);
    void Add(Mask block);
    void RemoveAt(std::size_t index);
    // Replaces the number out by the number in within block index.
    void Swap(std::size_t index, int out, int in);
    // The change of the defect count that Swap would make (not for a cyclic state, where one
    // block may hold two t-sets of one class).
    int SwapDelta(std::size_t index, int out, int in) const;

    const std::vector<Mask>& Blocks() const { return blocks_; }
    std::size_t Cost() const { return defects_.size(); }
    Mask Defect(std::size_t i) const { return defects_[i]; }
    int Held(Mask tset) const { return held_[ClassOf(tset)]; }
    // The t-sets of block index that no other block holds.
    int UniquelyHeld(std::size_t index) const;

    int v() const { return v_; }
    int t() const { return t_; }
    bool cyclic() const { return !classOf_.empty(); }

private:
    // Calls f(tset) for each t-set of rest plus the number extra that contains extra, where rest
    // holds k - 1 numbers.
    template <class F> void ForEachWith(Mask rest, int extra, F&& f) const;
    std::size_t ClassOf(Mask tset) const {
        const auto rank = static_cast<std::size_t>(RankOf(tset));
        return classOf_.empty() ? rank : static_cast<std::size_t>(classOf_[rank]);
    }
    void Hold(Mask tset);
    void Release(Mask tset);

    int v_, t_;
    std::vector<Mask> blocks_;
    std::vector<std::int32_t> classOf_;  // by t-set rank: its class (cyclic only)
    std::vector<Mask> classSets_;        // one t-set of each class
    std::vector<std::uint16_t> held_;    // by class
    std::vector<Mask> defects_;          // one t-set of each class that no block holds
    std::vector<std::int32_t> defectAt_; // by class: index in defects_, or -1
    std::vector<Mask> restPatterns_;     // (t-1)-subsets of k-1 places
    std::vector<Mask> blockPatterns_;    // t-subsets of k places
};
