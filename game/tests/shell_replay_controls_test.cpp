// Replay controls: pausing and fast-forwarding change how fast a replay is shown, never
// what it plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/run_options.h"
#include "platform/key_bindings.h"
#include "shell/game_program.h"
#include "shell/replay_controls.h"
#include "support/test_game.h"

namespace zorban {

namespace {

class ReplayControlsTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::SetFakeKeyboard(nullptr); }
    void HoldFastForward(bool held) {
        platform::SetFakeKeyboard(
            [held](platform::KeyCode key) { return held && key == *platform::KeyFromName("F"); });
    }
};

TEST_F(ReplayControlsTest, FastForwardQuartersTheWallClockTimeOfEachFrame) {
    ReplayControls controls(100);
    struct Case {
        bool fast;
        uint32_t stepMs, wallClockMs;
    };
    // What a quarter leaves over is carried: four frames of 17 ms take 17 ms in all.
    const Case cases[] = {{false, 16, 16}, {true, 17, 4}, {true, 17, 4}, {true, 17, 4},
                          {true, 17, 5},   {true, 2, 0},  {true, 2, 1},  {false, 16, 16}};
    for (const Case& c : cases) {
        HoldFastForward(c.fast);
        controls.ReadKeys();
        EXPECT_EQ(controls.WallClockMs(c.stepMs), c.wallClockMs);
    }
}

TEST_F(ReplayControlsTest, TitleShowsTheFrameTheLengthAndTheState) {
    ReplayControls controls(5000);
    EXPECT_EQ(controls.Title(120), "ZORBAN - replay 120 / 5000");
    HoldFastForward(true);
    controls.ReadKeys();
    EXPECT_EQ(controls.Title(121), "ZORBAN - replay 121 / 5000 (x4)");
    controls.TogglePause();
    EXPECT_EQ(controls.Title(121), "ZORBAN - replay 121 / 5000 (paused)");
    controls.TogglePause();
    EXPECT_FALSE(controls.Paused());
}

// A replay paused by Space (a real key event through the window's event queue) and run
// with F held leaves the same play state as one watched straight through.
TEST_F(ReplayControlsTest, PauseAndFastForwardLeaveTheGameAsItWas) {
    TestDataFolder data(0, {200});
    data.Write("replay.txt",
               "zorban-replay 1\nseed 5\n16 - *3\n16 Enter\n16 -\n16 Z\n16 -\n16 Z\n"
               "16 Left *40\n16 X,Up *30\n17 C\n16 Right *100\n");
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    auto run = [&](const std::string& stateName) {
        RunOptions options;
        options.headless = true;
        options.root = data.Root().string();
        options.replayFile = (data.Root() / "replay.txt").string();
        options.stateFile = (data.Root() / stateName).string();
        EXPECT_EQ(RunGame(options), 0);
        std::filesystem::current_path(workingFolder);
        return ReadFileBytes(data.Root() / stateName);
    };
    const std::string straight = run("straight.txt");

    // The controls look at F once a pass: count the passes, press Space at two of them
    // and hold F through a stretch of play.
    int passes = 0;
    platform::SetFakeKeyboard([&](platform::KeyCode key) {
        if (key != *platform::KeyFromName("F")) return false;
        ++passes;
        if (passes == 60 || passes == 70) platform::QueueFakeKeyPress("Space");
        return passes > 100 && passes < 150;
    });
    const std::string controlled = run("controlled.txt");
    EXPECT_EQ(controlled, straight);
    EXPECT_GT(passes, 179 + 5) << "some passes held the game paused";
    EXPECT_NE(straight.find("scene 1"), std::string::npos) << straight;
}

}  // namespace

}  // namespace zorban
