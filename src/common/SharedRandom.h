#pragma once

#include <random>

// The program's one pseudo-random generator. The random-lines generator seeds it; every other
// random draw (the Random commands of the pickers, random bonus numbers) only draws from it.
std::mt19937& SharedRandomGenerator();
// The next draw from it: a non-negative integer.
int NextSharedRandom();
