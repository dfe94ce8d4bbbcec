#pragma once

#include <cstdint>
#include <string>

// Games and stages: the per-game reset, the set-up of stage `game.stageNo`, and the test
// that ends a stage when the enemy's hit points fall below zero.
void NewGame();
void StartStage();
void StageEndTest();

// "./data/stage" + number + extension, e.g. StageFileName(12, ".da1").
std::string StageFileName(int32_t stageNo, const char* extension);
