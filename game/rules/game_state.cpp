#include "rules/game_state.h"

GameState game;

void NextPlayerShotSlot() {
    game.playerShotCursor = (game.playerShotCursor + 1) % kPlayerShotCount;
}

void NextSparkSlot() {
    game.sparkCursor = (game.sparkCursor + 1) % kSparkCount;
}
