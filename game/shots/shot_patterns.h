#pragma once

#include <cstdint>

namespace zorban {

// Attack commands: codes below 50 place 3D shots, 50 and above fire or change 2D shots
// (100 is also the player's bomb).
void SpawnShot3DPattern(int32_t code);
void SpawnShot2DPattern(int32_t code);
void SpawnShot2D();
void AimShot2D(float targetX, float targetY, int32_t slot, int32_t speed);

}  // namespace zorban
