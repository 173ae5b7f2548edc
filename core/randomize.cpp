// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"
#include "ui/kit/platform.h"

// The seed comes from the desktop's clock. The generator itself
// (core/random.cpp) needs no desktop: the score format, which the internet
// ranking shares with the game, draws from it too.
void Randomize()
{
    randSeed = static_cast<uint32_t>(msSinceMidnight());
}
