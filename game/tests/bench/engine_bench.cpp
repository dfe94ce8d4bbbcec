// The engine's per-frame costs and a picture load, headless (real surfaces, no window).
#include <benchmark/benchmark.h>

#include "base/run_options.h"
#include "engine/el_draw.h"
#include "engine/program_folder.h"
#include "engine_test_files.h"
#include "support/test_game.h"

namespace zorban {

namespace {

class HeadlessScreen {
  public:
    HeadlessScreen() {
        Options() = RunOptions{};
        Options().headless = true;
        SetProgramFolder(data_.Root().string());
        elDraw::Screen(320, 240);
    }
    ~HeadlessScreen() { elDraw::Release(); }

    int Load(const std::string& file, const std::string& bytes) {
        data_.Write("data/" + file, bytes);
        return elDraw::LoadObject("./data/" + file);
    }

  private:
    TestDataFolder data_;
};

// A ring sprite: black corners and centre are keyed out.
uint32_t Ring(int x, int y) {
    const int dx = x - 10, dy = y - 10, d = dx * dx + dy * dy;
    return d >= 25 && d < 100 ? 0xE0A040 : 0;
}

void DrawKeyedSprite(benchmark::State& state) {
    HeadlessScreen screen;
    const int slot = screen.Load("ring.bmp", testfiles::Picture(20, 20, Ring));
    for (auto _ : state)
        elDraw::DrawObject(150, 110, slot, 0, 0, 20, 20);
}
BENCHMARK(DrawKeyedSprite);

void ClearAndPresentFrame(benchmark::State& state) {
    HeadlessScreen screen;
    for (auto _ : state) {
        elDraw::Clear();
        elDraw::Present();
    }
}
BENCHMARK(ClearAndPresentFrame);

// A load into a slot that already holds a picture, so that the table never fills.
void LoadFullScreenPicture(benchmark::State& state) {
    HeadlessScreen screen;
    const int slot = screen.Load("full.bmp", testfiles::Picture(320, 240, [](int x, int y) {
                                     return uint32_t(x * 0x010203 + y * 0x030201);
                                 }));
    for (auto _ : state)
        elDraw::SwapObject("./data/full.bmp", slot);
}
BENCHMARK(LoadFullScreenPicture);

}  // namespace

}  // namespace zorban
