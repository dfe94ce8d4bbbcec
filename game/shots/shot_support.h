#pragma once

#include <cstdint>

// What the enemy's attack commands and the shots' steps share.

// Every attack command moves the enemy's pose counter on: 0, 1, 2, 3, 0, ...
void AdvanceEnemyPose();

// The player's point lies strictly within `reach` px of (x, y) on both axes.
bool NearPlayer(float x, float y, float reach);
// A shot touched the player: the explosion starts and the hit is heard; the rules do the
// rest. Only a living player (hitTimer <= 0) can be hit.
void HitPlayerIfAlive();

// Float to int toward zero, as every position and velocity conversion of the game does.
inline int32_t Trunc(float value) {
    return static_cast<int32_t>(value);
}

// Angles follow one convention: direction A is the vector (sin A, cos A), so A = 0 points
// down the screen. They are computed in float (sinf, cosf), like the float state they come
// from (stageTime), so that a replay gives the same velocities run after run.
float DirectionX(float angle);
float DirectionY(float angle);
