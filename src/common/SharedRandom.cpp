/*
 * Keeps one generator, built on first use; the shift fits its 32-bit draws into a non-negative
 * int.
 */
#include "SharedRandom.h"

std::mt19937& SharedRandomGenerator() {
    static std::mt19937 generator;
    return generator;
}

int NextSharedRandom() {
    return static_cast<int>(SharedRandomGenerator()() >> 1);
}
