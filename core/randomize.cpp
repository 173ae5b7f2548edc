#include "core/random.h"
#include "ui/platform.h"

// Apart from the generator itself, which the score format shares: the seed
// comes from the desktop's clock.
void Randomize()
{
    randSeed = static_cast<uint32_t>(msSinceMidnight());
}
