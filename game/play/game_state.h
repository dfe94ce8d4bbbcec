#pragma once

#include <cstdint>
#include <cstdio>

namespace zorban {

// The one record of play state shared by the game rules and the enemy's shots. It lives
// for the whole run; NewGame resets the per-game fields, StartStage the per-stage ones.
// Tables are fixed arrays: nothing is allocated during play.

struct PlayerShot {
    float x, y;          // playfield px
    int32_t velX, velY;  // px per second
    int32_t active;      // 1 in flight, 0 free
};

struct Spark {
    int32_t x, y;  // screen px of the sprite's top-left corner
    int32_t active;
    int32_t frame;  // 0 .. 3
};

struct Shot2D {
    float x, y;
    int32_t velX, velY;
    int32_t kind;  // 0 .. 4, the sprite
    int32_t active;
};

struct Shot3D {
    float x, y;
    float depth;  // 100 far .. 0 the player's plane
    int32_t velX, velY;
    int32_t approachSpeed;  // depth units per second
    int32_t kind;
    int32_t active;
};

// Every frame clamps the score to this at its start.
constexpr uint32_t kMaxScore = 4200000000u;

constexpr int kPlayerShotCount = 50;
constexpr int kSparkCount = 50;
constexpr int kShot2DCount = 250;
constexpr int kShot3DCount = 110;

namespace modes {
constexpr int32_t kMaster = 0;
constexpr int32_t kStandard = 1;
constexpr int32_t kKids = 2;
}  // namespace modes

// Row of the per-mode tables (MASTER, STANDARD, KIDS); an unknown mode counts as MASTER.
constexpr int32_t ModeRow(int32_t gameMode) {
    return gameMode == modes::kStandard || gameMode == modes::kKids ? gameMode : modes::kMaster;
}

struct GameState {
    int32_t gameMode;   // 0 MASTER, 1 STANDARD, 2 KIDS
    int32_t character;  // 0 TERUNA, 1 PORIKA, 2 SEFA
    int32_t stageNo;
    int32_t lastStageNo;
    uint32_t score;
    uint32_t combo;
    float comboGauge;  // 0 .. 240
    int32_t comboEndPending;
    uint32_t maxCombo;
    int32_t lives;
    int32_t bombs;
    float bombWait;      // seconds
    int32_t laserStock;  // 0 .. 15
    float laserTime;
    float frameDelta;  // seconds, 0.005 .. 0.1
    float stageTime;   // seconds since the stage started
    float hitTimer;    // 0 alive; 4 when hit
    float playerX, playerY;
    float shotWait;
    int32_t playerAnimFrame;
    float enemyX, enemyY;
    int32_t enemyVelX, enemyVelY;
    int32_t enemyAnimFrame;
    int32_t enemyHp;
    std::FILE* attackScriptFile;  // null while closed
    float attackScriptWait;
    std::FILE* moveScriptFile;
    float moveScriptWait;
    float sideScroll;    // 0 .. 240
    float centreScroll;  // 0 .. 120
    PlayerShot playerShots[kPlayerShotCount];
    int32_t playerShotCursor;
    Spark sparks[kSparkCount];
    int32_t sparkCursor;
    Shot2D shots2D[kShot2DCount];
    int32_t shot2DCursor;
    Shot3D shots3D[kShot3DCount];
    int32_t shot3DCursor;
};

extern GameState game;

// Adds points to the score, stopping at 4,294,967,295 instead of wrapping.
// Mended: a dense laser frame adds far more than the start-of-frame clamp leaves room for, and
// a wrapped score went into the score log as a few million.
void AddToScore(uint64_t points);

// Ring cursors: advance to the slot after the one most recently taken, live or not.
void NextPlayerShotSlot();
void NextSparkSlot();
void NextShot2DSlot();
void NextShot3DSlot();

}  // namespace zorban
