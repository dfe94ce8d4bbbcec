#pragma once

#include <cstdint>

namespace zorban {

// The stage's attack script (".da1") and the 3D shots it fires.
void RunAttackScript();
// Scaled, colour-keyed draw of a source rectangle of picture `slot` to the back buffer.
void DrawStretched(int32_t destX, int32_t destY, int32_t slot, int32_t srcLeft, int32_t srcTop,
                   int32_t srcRight, int32_t srcBottom, int32_t width, int32_t height);

}  // namespace zorban
