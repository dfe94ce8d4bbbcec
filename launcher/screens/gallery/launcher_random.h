#pragma once

namespace miramu {

// The launcher's one random source (drum spin, the finale's particles, shuffle and
// confetti). Mended: it starts from a fixed value and is never seeded from the clock, so
// that every run of the launcher draws the same sequence.

// A number 0 ... n - 1 (0 when n is 0 or less).
int LauncherRandom(int n);
// Back to the fixed start, for tests that compare drawn pictures.
void ResetLauncherRandom();

}  // namespace miramu
