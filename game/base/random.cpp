/*
 * Keeps the generator's state in one file-level variable, 1 until SeedRandom sets it.
 */
#include "base/random.h"

namespace zorban {

namespace {
uint32_t randomState = 1;
}

void SeedRandom(uint32_t seed) {
    randomState = seed;
}

int Rnd() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7FFFu);
}

}  // namespace zorban
