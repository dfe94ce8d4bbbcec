// The demo content as a player meets it: a fixed replay plays the generated data from the
// title through stage 0 to a game over and confirms the result. The figures are those of
// the current demo stages; a change of the demo scripts or the rules shows up here.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/game_program.h"
#include "support/test_game.h"

namespace {

// STANDARD and the middle character (PORIKA); then sweeps left and right under the enemy
// with a laser and a bomb in every sweep: stage 0 falls, stage 1 ends the game, and the
// result is confirmed once.
std::string DemoReplay() {
    std::string replay =
        "zorban-replay 1\nseed 2024\n"
        "16 - *3\n16 Enter\n16 - *3\n16 Z\n16 - *3\n16 Z\n16 - *30\n";
    for (int sweep = 0; sweep < 35; ++sweep)
        replay += "16 Left *40\n16 X\n16 Right *80\n16 - *20\n16 Left *40\n16 C\n";
    replay += "16 Left *40\n16 X\n16 Right *67\n16 Enter\n16 - *30\n";
    return replay;
}

TEST(DemoStage, ReplayPlaysStageZeroToTheResultAndItsRecord) {
    TestDataFolder folder(4);
    ASSERT_TRUE(folder.CopyDemoData()) << "the build writes the demo data";
    folder.Write("replay.txt", DemoReplay());

    const auto working = std::filesystem::current_path();
    RunOptions options;
    options.headless = true;
    options.root = folder.Root().string();
    options.replayFile = (folder.Root() / "replay.txt").string();
    options.stateFile = (folder.Root() / "state.txt").string();
    const int exitCode = RunGame(options);
    std::filesystem::current_path(working);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadFileBytes(folder.Root() / "point.txt"),
              "STAGE 1 MAXCOMBO 1121 POINT 1628894 N:PORIKA M:STANDARD\r\n");
    auto state = ReadStateFile(folder.Root() / "state.txt");
    EXPECT_EQ(state["scene"], "2");  // back on the title
    EXPECT_EQ(state["lastStageNo"], "4");
    EXPECT_EQ(state["stageNo"], "1");
    EXPECT_EQ(state["score"], "1628894");
    EXPECT_EQ(state["lives"], "0");
    EXPECT_EQ(state["gameMode"], "1");
    EXPECT_EQ(state["character"], "1");
}

}  // namespace
