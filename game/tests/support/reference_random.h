#pragma once

#include <cstdint>

namespace zorban {

// The game's generator written out again from its recurrence (x := x * 214013 + 2531011,
// bits 16..30), so that tests can work out expected values without the game's own source.
class ReferenceRandom {
  public:
    explicit ReferenceRandom(uint32_t seed) : state_(seed) {}
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

  private:
    uint32_t state_;
};

}  // namespace zorban
