#pragma once

#include <gtest/gtest.h>

#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

// The game started headless on a small data set, with the play state of a stage in
// progress set by hand: no shots, no sparks, scripts closed, the player and the enemy at
// known points. Tests then call the rule functions directly.
class PlayFixture : public ::testing::Test {
  public:
    static constexpr float kPlayerX = 100.0f, kPlayerY = 180.0f;
    static constexpr float kEnemyX = 140.0f, kEnemyY = 60.0f;
    static constexpr float kStageTime = 1.25f;

  protected:
    PlayFixture() {
        for (Shot2D& shot : game.shots2D)
            shot = Shot2D{};
        for (Shot3D& shot : game.shots3D)
            shot = Shot3D{};
        for (Spark& spark : game.sparks)
            spark = Spark{};
        game.shot2DCursor = game.shot3DCursor = game.sparkCursor = 0;
        game.stageNo = 0;
        game.frameDelta = 0.05f;
        game.stageTime = kStageTime;
        game.hitTimer = 0.0f;
        game.enemyHp = 1000;
        game.playerX = kPlayerX;
        game.playerY = kPlayerY;
        game.enemyX = kEnemyX;
        game.enemyY = kEnemyY;
        game.enemyVelX = game.enemyVelY = 0;
        game.enemyAnimFrame = 0;
    }

    TestDataFolder data_;
    HeadlessGame headless_{data_};
};

}  // namespace zorban
