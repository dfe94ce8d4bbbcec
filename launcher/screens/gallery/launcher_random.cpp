#include "screens/gallery/launcher_random.h"

#include <cstdint>

namespace miramu {

namespace {

constexpr std::uint32_t kStart = 0;
std::uint32_t state = kStart;

}  // namespace

int LauncherRandom(int n) {
    if (n <= 0) return 0;
    // A 32-bit linear congruential step; the high bits carry the randomness, so the
    // range is taken from them by multiplication, not by a remainder of the low bits.
    state = state * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(n)) >>
                            32);
}

void ResetLauncherRandom() {
    state = kStart;
}

}  // namespace miramu
