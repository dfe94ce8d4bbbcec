// The demo content as a player meets it: a fixed replay plays the generated data from the
// title through stage 0 to a game over and confirms the result. The figures are those of
// the current demo stages; a change of the demo scripts or the rules shows up here.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/game_program.h"
#include "support/test_game.h"

namespace zorban {

namespace {

TEST(DemoStage, ReplayPlaysStageZeroToTheResultAndItsRecord) {
    TestDataFolder folder(4);
    ASSERT_TRUE(folder.CopyDemoData()) << "the build writes the demo data";

    const auto working = std::filesystem::current_path();
    RunOptions options;
    options.headless = true;
    options.root = folder.Root().string();
    // STANDARD and the middle character (PORIKA); sweeps under the enemy with a laser and a
    // bomb in every sweep: stage 0 falls, stage 1 ends the game, the result is confirmed.
    options.replayFile = ZORBAN_REPLAY_FOLDER "/demo-standard-two-stages.txt";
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

}  // namespace zorban
