#pragma once

#include <cstdint>

namespace zorban {

// What the enemy's attack commands and the shots' steps share.

// Every attack command moves the enemy's pose counter on: 0, 1, 2, 3, 0, ...
void AdvanceEnemyPose();

// The player's point lies strictly within `reach` px of (x, y) on both axes.
bool NearPlayer(float x, float y, float reach);
// A shot touched the player: the explosion starts and the hit is heard; the rules do the
// rest. Only a living player (hitTimer <= 0) can be hit.
void HitPlayerIfAlive();

// The game's arithmetic follows one reading, written down in CONTRIBUTING.md ("Arithmetic of
// the game"): float state and constants; sin, cos and sqrt are the C library's double
// functions of the float argument, and what is computed from their result stays double
// until it is truncated, as a C expression promotes it; every other operation is float.

// Float (or double) to int toward zero, as every position and velocity conversion does.
inline int32_t Trunc(float value) {
    return static_cast<int32_t>(value);
}
inline int32_t Trunc(double value) {
    return static_cast<int32_t>(value);
}

// Angles follow one convention: direction A is the vector (sin A, cos A), so A = 0 points
// down the screen. The angle itself is float (it comes from stageTime); the direction is
// double, so a velocity "trunc(sin A x s)" is a double product truncated.
double DirectionX(float angle);
double DirectionY(float angle);

}  // namespace zorban
