#pragma once

#include <cstdint>

namespace zorban {

// Games and stages: the per-game reset, the set-up of stage `game.stageNo`, and the test
// that ends a stage when the enemy's hit points fall below zero.
void NewGame();
// Sets up stage `game.stageNo`. When "./data/bshp.dat" or one of the stage's scripts
// cannot be opened, it reports the file once and ends the game as a game over does.
void StartStage();
void StageEndTest();

// True from the end of a game (won, lost, or a stage that could not be set up) until a
// stage starts: a caller of StartStage checks it before entering play.
bool GameEnded();

// The end of a game, won or lost: scripts closed, the stage music replaced by the menu
// loop, the result scene next.
void EndGame();

}  // namespace zorban
