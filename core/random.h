// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one random generator. Tests set the seed directly.
#pragma once
#include <cstdint>

extern uint32_t randSeed;

// seed := seed * 134775813 + 1 (mod 2^32), then (seed * n) div 2^32:
// a whole number 0..n-1; Random(0) is 0 and still advances the seed.
int32_t Random(int32_t n);

// Seeds from the milliseconds since midnight (UTC) of the clock.
void Randomize();
