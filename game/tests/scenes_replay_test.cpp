// Whole games as the program plays them: a replay chooses a mode and a character, plays a
// stage of a small data folder to its end or to a game over, and confirms the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/run_options.h"
#include "base/shell_state.h"
#include "shell/game_program.h"
#include "support/test_game.h"

namespace zorban {

namespace {

// Title, STANDARD (the middle row), then a character chosen with the arrows, into play.
constexpr const char* kMenus =
    "zorban-replay 1\n"
    "seed 7\n"
    "16 - *3\n"
    "16 Enter\n"
    "16 -\n"
    "16 Z\n"
    "16 -\n";

class ReplayTest : public ::testing::Test {
  protected:
    ~ReplayTest() override { std::filesystem::current_path(workingFolder_); }

    int Run(const std::string& replay, int64_t frames) {
        data_.Write("replay.txt", replay);
        RunOptions options;
        options.headless = true;
        options.root = data_.Root().string();
        options.replayFile = (data_.Root() / "replay.txt").string();
        options.stateFile = (data_.Root() / "state.txt").string();
        options.frames = frames;
        return RunGame(options);
    }

    TestDataFolder data_{0, {1}};
    std::filesystem::path workingFolder_ = std::filesystem::current_path();
};

// TERUNA's three up shots all hit the still enemy, in the same frame: the 500 hit points
// last 19 volleys (57 hits of 9), scoring 10 x 57 x 56 / 2 with the combo never broken.
// Clearing the only stage adds 6,000,000 x 3 lasers + 3,000,000 x 5 lives, and 300 x 5 +
// 600 x 3 to the maximum combo of 540 reached before the last frame.
TEST_F(ReplayTest, ClearingTheLastStageRecordsTheAllClear) {
    const std::string replay = std::string(kMenus) +
                               "16 Up\n"
                               "16 -\n"
                               "16 Z\n"
                               "16 - *400\n"
                               "16 Enter\n"
                               "16 - *2\n";
    ASSERT_EQ(Run(replay, 3 + 4 + 3 + 400 + 3), 0);
    EXPECT_EQ(ReadFileBytes(data_.Root() / "point.txt"),
              "STAGE 0 MAXCOMBO 3840 POINT 33015960 N:TERUNA M:STANDARD\r\n");
    auto state = ReadStateFile(data_.Root() / "state.txt");
    EXPECT_EQ(state["scene"], "2");
    EXPECT_EQ(state["score"], "33015960");
    EXPECT_EQ(state["maxCombo"], "3840");
    EXPECT_EQ(state["combo"], "570");
    EXPECT_EQ(state["enemyHp"], "-13");
    EXPECT_EQ(state["lives"], "5");
    EXPECT_EQ(state["laserStock"], "3");
    EXPECT_EQ(state["stageNo"], "0");
    EXPECT_EQ(state["gameMode"], "1");
    EXPECT_EQ(state["character"], "0");
    EXPECT_EQ(state["frameDelta"], "0.016");
}

// An attack script that fires an aimed 2D shot every 0.05 s at a player who stands still:
// every spare life goes, and the game ends at the result screen.
TEST_F(ReplayTest, LosingEveryLifeRecordsTheGameOver) {
    data_.Write("data/bshp.dat", std::string(1, '\xFF'));
    data_.Write("data/stage0.da1", std::string("\x34\x65\x01", 3));  // code 52, code 101, 0.05 s
    const std::string replay = std::string(kMenus) +
                               "16 Down\n"
                               "16 -\n"
                               "16 Z\n"
                               "16 - *3000\n"
                               "16 Enter\n";
    ASSERT_EQ(Run(replay, 3 + 4 + 3 + 3000 + 1), 0);
    // STAGE 0 MAXCOMBO m POINT p N:SEFA M:STANDARD, CR LF
    std::istringstream record(ReadFileBytes(data_.Root() / "point.txt"));
    std::string stage, stageNo, maxComboLabel, maxCombo, pointLabel, point, name, mode, end;
    record >> stage >> stageNo >> maxComboLabel >> maxCombo >> pointLabel >> point >> name >> mode;
    std::getline(record, end);
    EXPECT_EQ(stage + stageNo + maxComboLabel + pointLabel + name + mode,
              "STAGE0MAXCOMBOPOINTN:SEFAM:STANDARD");
    EXPECT_EQ(end, "\r");
    auto state = ReadStateFile(data_.Root() / "state.txt");
    EXPECT_EQ(state["scene"], "2");
    EXPECT_EQ(state["lives"], "0");
    EXPECT_EQ(state["maxCombo"], maxCombo);
    EXPECT_EQ(state["score"], point);
    EXPECT_GT(std::stoul(point), 0u) << "SEFA scored on the enemy meanwhile";
}

}  // namespace

}  // namespace zorban
