// One game frame of a dense stage (every 2D and 3D shot slot live) on the demo pictures,
// taken apart: the whole frame, the rules alone (drawing switched off), the drawing alone
// (the frame's recorded drawing calls replayed), and its keyed sprite draws alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "play/game_state.h"
#include "shell/scene_table.h"
#include "support/test_game.h"

namespace zorban {

namespace {

// The demo data beside the benchmark (the build writes it there), in a folder of its own.
std::unique_ptr<TestDataFolder> DemoData() {
    auto data = std::make_unique<TestDataFolder>(4);
    data->CopyDemoData();
    return data;
}

// Every slot live and at rest, spread over the field, clear of the player: the frame does
// its full work every time and the state does not drift between iterations.
void FillTables() {
    for (int i = 0; i < kShot2DCount; ++i) {
        Shot2D& shot = game.shots2D[i];
        shot = Shot2D{float(10 + (i * 37) % 220), float(10 + (i * 53) % 150), 0, 0, i % 5, 1};
    }
    for (int i = 0; i < kShot3DCount; ++i) {
        Shot3D& shot = game.shots3D[i];
        shot = Shot3D{float(10 + (i * 41) % 220),
                      float(10 + (i * 29) % 220),
                      10.0f + float(i) * 0.8f,
                      0,
                      0,
                      0,
                      i % 5,
                      1};
    }
    game.enemyHp = 1'000'000;
    game.playerX = 120;
    game.playerY = 215;
}

struct DenseStage {
    DenseStage() : data(DemoData()), headless(std::make_unique<HeadlessGame>(*data)) {
        headless->StartGame(1, 0);
        for (std::FILE** file : {&game.attackScriptFile, &game.moveScriptFile}) {
            if (*file != nullptr) std::fclose(*file);
            *file = nullptr;  // a closed script fires nothing: the tables stay as filled
        }
        FillTables();
        realDelta = 0.016f;
        for (int i = 0; i < 60; ++i)
            RunScene(scenes::kGame);  // player shots and sparks in flight
        FillTables();
    }
    std::unique_ptr<TestDataFolder> data;
    std::unique_ptr<HeadlessGame> headless;
};

// The stage, with its tables filled again. The player's shots keep hitting the enemy:
// each frame gives its hit points back, or millions of frames would end the stage.
void DenseFrame() {
    RunScene(scenes::kGame);
    game.enemyHp = 1'000'000;
}

DenseStage& Stage() {
    static DenseStage stage;
    FillTables();
    return stage;
}

void BM_WholeFrame(benchmark::State& state) {
    Stage();
    for (auto _ : state)
        DenseFrame();
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

void BM_RulesOnly(benchmark::State& state) {
    Stage();
    elDraw::SetDrawingEnabled(false);
    for (auto _ : state)
        DenseFrame();
    elDraw::SetDrawingEnabled(true);
}
BENCHMARK(BM_RulesOnly)->Unit(benchmark::kMicrosecond);

std::vector<elDraw::DrawCall> RecordOneFrame() {
    Stage();
    std::vector<elDraw::DrawCall> calls;
    elDraw::SetDrawTrace(&calls);
    DenseFrame();
    elDraw::SetDrawTrace(nullptr);
    return calls;
}

void BM_DrawingOnly(benchmark::State& state) {
    const auto calls = RecordOneFrame();
    for (auto _ : state)
        for (const auto& call : calls)
            elDraw::Replay(call);
    state.counters["calls"] = double(calls.size());
}
BENCHMARK(BM_DrawingOnly)->Unit(benchmark::kMicrosecond);

// The keyed sprite draws of the frame by themselves, without clear, present, stretches
// and rectangles: what the drawing costs at the least.
void BM_SpriteDrawsOnly(benchmark::State& state) {
    auto calls = RecordOneFrame();
    std::erase_if(calls, [](const auto& c) { return c.kind != elDraw::DrawCall::Kind::Object; });
    for (auto _ : state)
        for (const auto& call : calls)
            elDraw::Replay(call);
    state.counters["draws"] = double(calls.size());
}
BENCHMARK(BM_SpriteDrawsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zorban
