/*
 * Holds the one global GameState together with a score addition that stops at UINT32_MAX instead
 * of wrapping, and cursors that cycle through the fixed shot and spark slots.
 */
#include "play/game_state.h"

#include <algorithm>

namespace zorban {

GameState game;

void AddToScore(uint64_t points) {
    game.score = static_cast<uint32_t>(std::min<uint64_t>(game.score + points, UINT32_MAX));
}

namespace {

void NextSlot(int32_t& cursor, int32_t slotCount) {
    cursor += 1;
    // Wraps to 0, so a cursor that starts in 0 to slotCount - 1 stays in that range.
    if (cursor >= slotCount) cursor = 0;
}

}  // namespace

void NextPlayerShotSlot() {
    NextSlot(game.playerShotCursor, kPlayerShotCount);
}
void NextSparkSlot() {
    NextSlot(game.sparkCursor, kSparkCount);
}
void NextShot2DSlot() {
    NextSlot(game.shot2DCursor, kShot2DCount);
}
void NextShot3DSlot() {
    NextSlot(game.shot3DCursor, kShot3DCount);
}

}  // namespace zorban
