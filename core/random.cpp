// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

uint32_t randSeed = 0;

int32_t Random(int32_t n)
{
    randSeed = randSeed * 134775813u + 1u;
    // The signed product keeps Random of a negative range negative, as the formula gives.
    return static_cast<int32_t>((static_cast<int64_t>(randSeed) * n) >> 32);
}
