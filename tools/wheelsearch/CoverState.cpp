/*
 * Tracks, while blocks change, how many blocks hold each t-set class and which classes are held by
 * none. Add, RemoveAt and Swap list the affected t-sets from patterns built once in the
 * constructor and pass them to Hold or Release, which move a class out of or into the defect list
 * as its count leaves or reaches zero. Load must run before these edits, because the constructor
 * leaves the defect list empty although every count is zero.
 */
#include "CoverState.h"

namespace {

// The members of a set at the places given by pattern (bit i = the i-th member, ascending).
Mask Pick(const int* members, Mask pattern) {
    Mask picked = 0;
    for (; pattern != 0; pattern &= pattern - 1)
        picked |= Mask(1) << members[__builtin_ctz(pattern)];
    return picked;
}

void Spread(Mask set, int* members) {
    for (int n = 0; set != 0; set &= set - 1)
        members[n++] = __builtin_ctz(set);
}

} // namespace

CoverState::CoverState(int v, int k, int t, bool cyclic)
    : v_(v), t_(t), restPatterns_(SubsetsOf(LowestSet(k - 1), t - 1)),
      blockPatterns_(SubsetsOf(LowestSet(k), t)) {
    // The t-sets in rank order are the t-bit masks in increasing order.
    if (cyclic)
        classOf_.assign(static_cast<std::size_t>(Binomial(v, t)), -1);
    std::size_t rank = 0;
    for (Mask set = LowestSet(t); set < (Mask(1) << v); set = NextSameSize(set), ++rank) {
        // A class is numbered when its smallest t-set comes up, and its other shifts are skipped
        // later: v = 7, t = 2 turns 21 pairs into 3 classes.
        if (cyclic && classOf_[rank] >= 0)
            continue;
        if (cyclic)
            for (int shift = 0; shift < v; ++shift)
                classOf_[static_cast<std::size_t>(RankOf(Shifted(set, shift, v)))] =
                    static_cast<std::int32_t>(classSets_.size());
        classSets_.push_back(set);
    }
    held_.resize(classSets_.size());
    defectAt_.resize(classSets_.size());
}

void CoverState::Load(const std::vector<Mask>& blocks) {
    blocks_.clear();
    std::fill(held_.begin(), held_.end(), 0);
    // With no block every class is a defect.
    defects_ = classSets_;
    for (std::size_t i = 0; i < defectAt_.size(); ++i)
        defectAt_[i] = static_cast<std::int32_t>(i);
    for (Mask block : blocks)
        Add(block);
}

void CoverState::Hold(Mask tset) {
    const std::size_t id = ClassOf(tset);
    if (held_[id]++ != 0)
        return;
    const std::int32_t at = defectAt_[id];
    // The last defect fills the gap, so removal needs no search or shifting, but the order of the
    // defects changes.
    const Mask last = defects_.back();
    defects_[static_cast<std::size_t>(at)] = last;
    defectAt_[ClassOf(last)] = at;
    defects_.pop_back();
    // This must follow the move: when id is itself the last defect, its index has just been
    // written again.
    defectAt_[id] = -1;
}

void CoverState::Release(Mask tset) {
    const std::size_t id = ClassOf(tset);
    if (--held_[id] != 0)
        return;
    defectAt_[id] = static_cast<std::int32_t>(defects_.size());
    defects_.push_back(classSets_[id]);
}

void CoverState::Add(Mask block) {
    blocks_.push_back(block);
    int members[kMaxPoints];
    Spread(block, members);
    for (Mask pattern : blockPatterns_)
        Hold(Pick(members, pattern));
}

void CoverState::RemoveAt(std::size_t index) {
    int members[kMaxPoints];
    Spread(blocks_[index], members);
    for (Mask pattern : blockPatterns_)
        Release(Pick(members, pattern));
    // The last block takes over the freed index, so an index kept from before may now name another
    // block.
    blocks_[index] = blocks_.back();
    blocks_.pop_back();
}

template <class F> void CoverState::ForEachWith(Mask rest, int extra, F&& f) const {
    int members[kMaxPoints];
    Spread(rest, members);
    const Mask with = Mask(1) << extra;
    for (Mask pattern : restPatterns_)
        f(Pick(members, pattern) | with);
}

// Only t-sets containing out or in change, so k = 6, t = 3 touches 10 + 10 of them instead of 20 +
// 20.
void CoverState::Swap(std::size_t index, int out, int in) {
    const Mask rest = blocks_[index] & ~(Mask(1) << out);
    // In a cyclic state a gained and a lost t-set may share a class; holding first keeps that
    // class from passing through the defect list.
    ForEachWith(rest, in, [this](Mask tset) { Hold(tset); });
    ForEachWith(rest, out, [this](Mask tset) { Release(tset); });
    blocks_[index] = rest | (Mask(1) << in);
}

int CoverState::SwapDelta(std::size_t index, int out, int in) const {
    const Mask rest = blocks_[index] & ~(Mask(1) << out);
    int delta = 0;
    // A lost t-set with count 1 has this block as its sole holder and becomes a defect; a gained
    // one with count 0 stops being one.
    ForEachWith(rest, out, [&](Mask tset) { delta += held_[ClassOf(tset)] == 1; });
    ForEachWith(rest, in, [&](Mask tset) { delta -= held_[ClassOf(tset)] == 0; });
    return delta;
}

int CoverState::UniquelyHeld(std::size_t index) const {
    int members[kMaxPoints];
    Spread(blocks_[index], members);
    int unique = 0;
    for (Mask pattern : blockPatterns_)
        unique += held_[ClassOf(Pick(members, pattern))] == 1;
    return unique;
}
