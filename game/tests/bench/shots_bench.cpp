// The per-frame cost of the enemy's shots with both tables full, and of the largest
// volleys, headless (real surfaces and blits, no window).
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "play/game_state.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"
#include "shots/shot_patterns.h"
#include "support/test_game.h"

namespace zorban {

namespace {

// Every slot live and standing still inside the field, so that each frame moves, tests and
// draws all 110 3D and 250 2D shots.
void FillTables() {
    for (int i = 0; i < kShot3DCount; ++i)
        game.shots3D[i] = Shot3D{10.0f + i * 2, 20.0f + i, 20.0f + i % 70, 0, 0, 0, i % 5, 1};
    for (int i = 0; i < kShot2DCount; ++i)
        game.shots2D[i] =
            Shot2D{static_cast<float>(i % 240), static_cast<float>(i % 200), 0, 0, i % 5, 1};
    game.frameDelta = 0.016f;
    game.enemyHp = 1000;
    game.playerX = 120;
    game.playerY = 230;
    game.hitTimer = 1;
}

void BM_ShotStepsWithFullTables(benchmark::State& state) {
    TestDataFolder data;
    HeadlessGame headless(data);
    FillTables();
    for (auto _ : state) {
        RunAttackScript();
        RunMoveScript();
    }
}
BENCHMARK(BM_ShotStepsWithFullTables);

// The largest volleys: a 4 x 4 grid of 3D shots and a ring of 16 2D shots.
void BM_LargestVolleys(benchmark::State& state) {
    TestDataFolder data;
    HeadlessGame headless(data);
    SeedRandom(1);
    for (auto _ : state) {
        SpawnShot3DPattern(44);
        SpawnShot2DPattern(95);
    }
}
BENCHMARK(BM_LargestVolleys);

}  // namespace

}  // namespace zorban
