// Pausing play: only play pauses, the field stays under the mark, and a game recorded with
// pauses replays to the same state as one played straight through.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "base/run_options.h"
#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "platform/key_bindings.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "rules/pause_mark.h"
#include "shell/game_pause.h"
#include "shell/game_program.h"
#include "support/test_game.h"

namespace zorban {

namespace {

TEST(GamePauseTest, OnlyPlayPauses) {
    const int32_t kScenes[] = {scenes::kGame, scenes::kTitle, scenes::kCharacterSelect,
                               scenes::kResult, scenes::kModeSelect};
    for (const int32_t s : kScenes) {
        scene = s;
        GamePause pause;
        pause.Toggle();
        EXPECT_EQ(pause.Paused(), s == scenes::kGame) << "scene " << s;
        pause.Toggle();
        EXPECT_FALSE(pause.Paused()) << "scene " << s;
    }
}

TEST(GamePauseTest, TheMarkLiesOverTheFrozenField) {
    TestDataFolder data;
    HeadlessGame headless(data);
    headless.StartGame(1, 0);
    headless.Frame();
    const platform::Surface& back = *elDraw::BackSurface();
    auto pixels = [&back] {
        std::vector<uint16_t> all;
        for (int y = 0; y < back.Height(); ++y)
            for (int x = 0; x < back.Width(); ++x)
                all.push_back(back.Pixel(x, y));
        return all;
    };
    const std::vector<uint16_t> field = pixels();

    GamePause pause;
    pause.Toggle();
    ASSERT_TRUE(pause.Paused());
    const std::vector<uint16_t> paused = pixels();
    const sheet::Region plate = kPausePlate;
    int changedOutside = 0;
    for (int y = 0; y < back.Height(); ++y) {
        for (int x = 0; x < back.Width(); ++x) {
            // The plate's edge is drawn half outside its rectangle.
            const bool onPlate =
                x >= plate.left - 1 && x <= plate.right && y >= plate.top - 1 && y <= plate.bottom;
            const size_t i = static_cast<size_t>(y * back.Width() + x);
            if (!onPlate && paused[i] != field[i]) ++changedOutside;
        }
    }
    EXPECT_EQ(changedOutside, 0);
    const uint16_t gold = platform::ToRgb565(255, 225, 120);
    const uint16_t blue = platform::ToRgb565(30, 24, 90);
    EXPECT_EQ(back.Pixel(plate.left, plate.top + 10), gold);  // the edge
    EXPECT_EQ(back.Pixel(plate.left + 3, plate.top + 10), blue);
    // The P, its pixels four screen pixels wide, where the text starts: its top row is
    // whole, its second row has a hole in the middle.
    EXPECT_EQ(back.Pixel(122, 110), gold);
    EXPECT_EQ(back.Pixel(129, 113), gold);
    EXPECT_EQ(back.Pixel(126, 114), blue);
    EXPECT_EQ(back.Pixel(131, 117), gold);
    pause.Toggle();
    EXPECT_FALSE(pause.Paused());
}

// A game recorded headless with two pauses (P pressed through the window's event queue;
// a second thread presses it again while the loop waits) against the same game played
// straight through: the recording, its replay and the straight game end in one state.
TEST(GamePauseTest, ARecordingWithPausesReplaysToTheSameState) {
    TestDataFolder data(0, {200});
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    const auto enter = *platform::KeyFromName("Return");
    const auto z = *platform::KeyFromName("Z");
    const auto up = *platform::KeyFromName("Up");
    const auto left = *platform::KeyFromName("Left");

    // Keys by scene: Enter on the title, Z in the selects (released now and then, so the
    // character select takes it), then left and up in turns during play. Every query of
    // the up key during play counts as a tick of play.
    std::atomic<int> playTicks = 0;
    int zQueries = 0;
    bool pausing = false;
    std::thread resumer;
    std::atomic<int> pauses = 0, ticksWhilePaused = 0, lastResumeTick = 0;
    auto pauseAt = [&](int tick) {
        if (!pausing || playTicks != tick) return;
        if (resumer.joinable()) resumer.join();
        platform::QueueFakeKeyPress("P");
        resumer = std::thread([&] {
            // The frame that saw P ends; then the loop must stand still until P comes again.
            platform::SleepMs(200);
            const int before = playTicks;
            platform::SleepMs(100);
            lastResumeTick = playTicks.load();
            ticksWhilePaused += lastResumeTick - before;
            ++pauses;
            platform::QueueFakeKeyPress("P");
        });
    };
    platform::SetFakeKeyboard([&](platform::KeyCode key) {
        switch (scene) {
            case scenes::kTitle:
                return key == enter;
            case scenes::kModeSelect:
            case scenes::kCharacterSelect:
                return key == z && (++zQueries / 3) % 2 == 1;
            case scenes::kGame:
                if (key == up) {
                    ++playTicks;
                    pauseAt(100);
                    pauseAt(300);
                }
                return key == ((playTicks / 90) % 2 == 0 ? left : up);
            default:
                return false;
        }
    });
    auto run = [&](const std::string& name, bool withPauses, bool replay) {
        pausing = withPauses;
        playTicks = 0;
        zQueries = 0;
        scene = 0;
        RunOptions options;
        options.headless = true;
        options.root = data.Root().string();
        options.seed = 9;
        options.stepMs = 16;
        options.frames = 300;
        options.stateFile = (data.Root() / (name + ".state")).string();
        if (replay)
            options.replayFile = (data.Root() / "paused.txt").string();
        else
            options.recordFile = (data.Root() / (name + ".txt")).string();
        EXPECT_EQ(RunGame(options), 0);
        if (resumer.joinable()) resumer.join();
        std::filesystem::current_path(workingFolder);
        return ReadFileBytes(options.stateFile);
    };

    const std::string straight = run("straight", false, false);
    const std::string paused = run("paused", true, false);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(ticksWhilePaused, 0) << "a frame ran while the game was paused";
    EXPECT_GT(playTicks, lastResumeTick) << "the game ran to its end without waiting";
    const std::string replayed = run("replayed", false, true);
    platform::SetFakeKeyboard(nullptr);

    EXPECT_NE(straight.find("scene 1"), std::string::npos) << straight;
    EXPECT_EQ(paused, straight);
    EXPECT_EQ(replayed, straight);
    EXPECT_EQ(ReadFileBytes(data.Root() / "paused.txt"),
              ReadFileBytes(data.Root() / "straight.txt"))
        << "the pauses left a trace in the recording";
}

}  // namespace

}  // namespace zorban
