#pragma once

#include <cstdint>

namespace zorban {

// The one random source of the game rules: the classic linear congruential generator
// (x := x * 214013 + 2531011, result bits 16..30). Replays depend on every rule drawing
// from it in a fixed order, so nothing else may draw from it.
void SeedRandom(uint32_t seed);
int Rnd();  // 0 .. 32767

}  // namespace zorban
