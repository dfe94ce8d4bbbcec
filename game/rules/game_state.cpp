/*
 * Defines the shared play state, the capped score add and the player-shot and spark ring cursors.
 */
#include "rules/game_state.h"

#include <algorithm>

GameState game;

void AddToScore(uint64_t points) {
    // Summed in 64 bits, so the sum cannot wrap before the cap.
    game.score = static_cast<uint32_t>(std::min<uint64_t>(game.score + points, UINT32_MAX));
}

void NextPlayerShotSlot() {
    game.playerShotCursor = (game.playerShotCursor + 1) % kPlayerShotCount;
}

void NextSparkSlot() {
    game.sparkCursor = (game.sparkCursor + 1) % kSparkCount;
}
