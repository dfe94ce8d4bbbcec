#include "shots/move_script.h"

#include <cstdio>

#include "base/random.h"
#include "engine/el_draw.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/script_file.h"
#include "shots/shot_support.h"

namespace zorban {

namespace {

// The enemy bounces inside this square of the playfield.
constexpr float kEnemyMin = 30.0f;
constexpr float kEnemyMax = 210.0f;

// Codes 1 .. 32: eight directions, four speeds each (100 .. 400 px/s).
struct Direction {
    int32_t x, y;
};
constexpr Direction kDirections[8] = {
    {0, -1}, {0, 1}, {-1, 0},  {1, 0},   // up, down, left, right
    {1, -1}, {1, 1}, {-1, -1}, {-1, 1},  // right-up, right-down, left-up, left-down
};

// Codes 33 .. 42 head for these points, odd codes in 1 s, even codes in 2 s.
struct Point {
    float x, y;
};
constexpr Point kFixedTargets[5] = {{120, 30}, {120, 210}, {30, 120}, {210, 120}, {120, 120}};

// A coordinate 30 .. 209 for the random targets and jumps.
float RandomCoordinate() {
    return static_cast<float>(Rnd() % 180 + 30);
}

// The velocity that carries the enemy from where it is to `target` in `seconds`. The
// division is in float before the truncation: (120 - 121) / 2 gives 0, not -1.
void HeadFor(Point target, float seconds) {
    game.enemyVelX = Trunc((target.x - game.enemyX) / seconds);
    game.enemyVelY = Trunc((target.y - game.enemyY) / seconds);
}

void MoveScriptStep() {
    if (game.moveScriptFile == nullptr) return;
    game.moveScriptWait -= game.frameDelta;
    if (!(game.moveScriptWait < 0.0f)) return;
    ExecMoveCommand(std::fgetc(game.moveScriptFile));
    game.moveScriptWait += DelaySeconds(std::fgetc(game.moveScriptFile));
    RestartScriptAtEnd(game.moveScriptFile, ".da2", "RunMoveScript");
}

void BounceAxis(float& position, int32_t& velocity) {
    if (position < kEnemyMin) {
        position = kEnemyMin;
        velocity = -velocity;
    } else if (position > kEnemyMax) {
        position = kEnemyMax;
        velocity = -velocity;
    }
}

void MoveEnemy() {
    game.enemyX += static_cast<float>(game.enemyVelX) * game.frameDelta;
    game.enemyY += static_cast<float>(game.enemyVelY) * game.frameDelta;
    BounceAxis(game.enemyX, game.enemyVelX);
    BounceAxis(game.enemyY, game.enemyVelY);
}

// The 60 x 60 enemy centred on its point; its pose follows the attack commands.
void DrawEnemy() {
    const int32_t poseLeft = 60 + 60 * (game.enemyAnimFrame / 2);
    elDraw::DrawObject(Trunc(game.enemyX) + 10, Trunc(game.enemyY) - 30, stagePictureObj, poseLeft,
                       120, poseLeft + 60, 180);
}

// Each spark shows its four frames in four drawn frames, whatever their length.
void UpdateSparks() {
    for (Spark& spark : game.sparks) {
        if (spark.active != 1) continue;
        elDraw::DrawObject(spark.x, spark.y, spriteSheetObj, 20 * spark.frame, 160,
                           20 * spark.frame + 20, 180);
        spark.frame += 1;
        if (spark.frame == 4) spark.active = 0;
    }
}

// A shot that leaves 0 .. 240 is freed but drawn this once more; hitting the player does
// not stop it.
void StepShot2D(Shot2D& shot) {
    shot.x += static_cast<float>(shot.velX) * game.frameDelta;
    shot.y += static_cast<float>(shot.velY) * game.frameDelta;
    if (NearPlayer(shot.x, shot.y, 5.0f)) HitPlayerIfAlive();
    if (shot.x < 0.0f || shot.x > 240.0f || shot.y < 0.0f || shot.y > 240.0f) shot.active = 0;
    elDraw::DrawObject(Trunc(shot.x) + 35, Trunc(shot.y), spriteSheetObj, 10 * shot.kind, 180,
                       10 * shot.kind + 10, 190);
}

}  // namespace

void ExecMoveCommand(int32_t code) {
    if (code == 0) {
        game.enemyVelX = game.enemyVelY = 0;
    } else if (code >= 1 && code <= 32) {
        const Direction direction = kDirections[(code - 1) / 4];
        const int32_t speed = 100 * ((code - 1) % 4 + 1);
        game.enemyVelX = direction.x * speed;
        game.enemyVelY = direction.y * speed;
    } else if (code >= 33 && code <= 42) {
        HeadFor(kFixedTargets[(code - 33) / 2], (code % 2 == 1) ? 1.0f : 2.0f);
    } else if (code >= 43 && code <= 45) {
        const float rx = RandomCoordinate();
        const float ry = RandomCoordinate();
        HeadFor({rx, ry}, static_cast<float>(code - 42));
    } else if (code == 46) {
        game.enemyX = RandomCoordinate();
    } else if (code == 47) {
        game.enemyY = RandomCoordinate();
    } else if (code == 48 || code == 49) {
        HeadFor({game.playerX, game.playerY}, (code == 48) ? 1.0f : 2.0f);
    }
}

void RunMoveScript() {
    MoveScriptStep();
    MoveEnemy();
    DrawEnemy();
    UpdateSparks();
    for (Shot2D& shot : game.shots2D)
        if (shot.active == 1) StepShot2D(shot);
}

}  // namespace zorban
