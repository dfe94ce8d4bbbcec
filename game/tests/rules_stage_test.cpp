// Stage start and stage end over several stages, the all-clear bonus, and the game end
// when a stage's files cannot be opened, run as whole frames of the real game.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/shell_state.h"
#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

namespace {

constexpr int32_t kMaster = 0, kStandard = 1, kKids = 2;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct StageRow {
    int32_t stageNo, lives, laserStock, enemyHp;
};

struct StageRunCase {
    const char* name;
    int32_t mode;
    std::vector<StageRow> stages;
    uint32_t allClearScore, allClearMaxCombo;
};

class StageRunTest : public ::testing::TestWithParam<StageRunCase> {};

// Bytes 3, 255, 0 and nothing for stages 3 and 4: a missing byte gives -500, so those
// stages end at their first stage-end test; the last one ends the game with the bonus.
TEST_P(StageRunTest, EachStageStartsFromItsByteAndTheLastEndsTheGame) {
    const StageRunCase& c = GetParam();
    TestDataFolder data(4, {3, 255, 0});
    HeadlessGame headless(data);
    headless.StartGame(c.mode, 0);
    game.shotWait = 1000;  // no volleys: nothing scores on the way
    for (const StageRow& row : c.stages) {
        SCOPED_TRACE("stage " + std::to_string(row.stageNo));
        ASSERT_EQ(scene, scenes::kGame);
        EXPECT_EQ(game.stageNo, row.stageNo);
        EXPECT_EQ(game.lives, row.lives);
        EXPECT_EQ(game.laserStock, row.laserStock);
        EXPECT_EQ(game.enemyHp, row.enemyHp);
        EXPECT_EQ(game.playerX, 120);
        EXPECT_EQ(game.playerY, 200);
        EXPECT_EQ(game.bombs, 2);
        if (game.enemyHp >= 0) game.enemyHp = -1;  // as if the last hit had just landed
        game.shotWait = 1000;
        headless.Frame();
    }
    EXPECT_EQ(scene, scenes::kResult);
    EXPECT_EQ(game.score, c.allClearScore);
    EXPECT_EQ(game.maxCombo, c.allClearMaxCombo);
    EXPECT_EQ(game.attackScriptFile, nullptr);
    EXPECT_EQ(game.moveScriptFile, nullptr);
    EXPECT_TRUE(headless.Errors().empty()) << headless.Errors().front();
}

// Lives and lasers grow by 2 per stage, lasers up to 15; KIDS halves the hit points.
INSTANTIATE_TEST_SUITE_P(
    Modes, StageRunTest,
    ::testing::Values(
        StageRunCase{
            "Standard",
            kStandard,
            {{0, 5, 3, 1500}, {1, 7, 5, 127500}, {2, 9, 7, 0}, {3, 11, 9, -500}, {4, 13, 11, -500}},
            6000000 * 11 + 3000000 * 13,
            300 * 13 + 600 * 11},
        StageRunCase{
            "Kids",
            kKids,
            {{0, 5, 3, 750}, {1, 7, 5, 63750}, {2, 9, 7, 0}, {3, 11, 9, -250}, {4, 13, 11, -250}},
            6000000 * 11 + 3000000 * 13,
            300 * 13 + 600 * 11},
        StageRunCase{
            "Master",
            kMaster,
            {{0, 5, 3, 1500}, {1, 7, 5, 127500}, {2, 9, 7, 0}, {3, 11, 9, -500}, {4, 13, 11, -500}},
            6000000 * 11 + 3000000 * 13,
            300 * 13 + 600 * 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageTest, LaserStockStopsAtFifteen) {
    TestDataFolder data(9, {});
    HeadlessGame headless(data);
    headless.StartGame(kStandard, 0);
    const int32_t expected[] = {5, 7, 9, 11, 13, 15, 15, 15};  // stages 1 .. 8
    for (const int32_t stock : expected) {
        headless.Frame();  // every stage is past the end of the file: one frame each
        EXPECT_EQ(game.laserStock, stock) << "stage " << game.stageNo;
    }
}

struct AllClearCase {
    int32_t lives, laserStock;
    uint32_t scoreBefore, maxComboBefore;
    uint32_t scoreAfter, maxComboAfter;
};

class AllClearTest : public ::testing::TestWithParam<AllClearCase> {};

TEST_P(AllClearTest, BonusForEveryLaserAndLifeLeft) {
    const AllClearCase& c = GetParam();
    TestDataFolder data(0, {1});
    HeadlessGame headless(data);
    headless.StartGame(kStandard, 0);
    game.lives = c.lives;
    game.laserStock = c.laserStock;
    game.score = c.scoreBefore;
    game.maxCombo = c.maxComboBefore;
    game.shotWait = 1000;
    game.enemyHp = -1;
    headless.Frame();
    EXPECT_EQ(scene, scenes::kResult);
    EXPECT_EQ(game.score, c.scoreAfter);
    EXPECT_EQ(game.maxCombo, c.maxComboAfter);
    EXPECT_EQ(game.lives, c.lives);
}

INSTANTIATE_TEST_SUITE_P(Figures, AllClearTest,
                         ::testing::Values(AllClearCase{7, 15, 0, 0, 111000000, 11100},
                                           AllClearCase{0, 0, 1234, 56, 1234, 56},
                                           AllClearCase{3, 1, 1000, 200, 15001000, 1700},
                                           // saturates instead of wrapping to 6,032,704
                                           AllClearCase{7, 15, 4190000000u, 0, 4294967295u,
                                                        11100}));

enum class StartedBy { CharacterSelect, StageSkipKey, StageEnd };

// What stands where the file should be: nothing, or something that is not a regular file
// and so counts as missing.
enum class InItsPlace { Nothing, Folder, Fifo };

struct MissingFileCase {
    const char* name;
    const char* missing;  // below the data folder's root
    StartedBy startedBy;
    InItsPlace inItsPlace = InItsPlace::Nothing;
};

void TakeAway(TestDataFolder& data, const MissingFileCase& c) {
    data.Remove(c.missing);
    const std::filesystem::path path = data.Root() / c.missing;
    if (c.inItsPlace == InItsPlace::Folder) std::filesystem::create_directory(path);
    if (c.inItsPlace == InItsPlace::Fifo) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
}

class MissingFileTest : public ::testing::TestWithParam<MissingFileCase> {};

// One box naming the file, then the game ends as a game over does, and nothing brings the
// failed stage back: not the character select, not the stage-skip key held on.
TEST_P(MissingFileTest, EndsTheGameWithOneReport) {
    const MissingFileCase& c = GetParam();
    TestDataFolder data(3, {1, 1, 1, 1});
    HeadlessGame headless(data);
    if (c.startedBy == StartedBy::CharacterSelect) TakeAway(data, c);
    headless.StartGame(kKids, 2);
    if (c.startedBy != StartedBy::CharacterSelect) {
        ASSERT_EQ(scene, scenes::kGame);
        TakeAway(data, c);
    }
    if (c.startedBy == StartedBy::StageSkipKey) headless.Frame(platform::kInputNum5);
    if (c.startedBy == StartedBy::StageEnd) {
        game.enemyHp = -1;
        headless.Frame();
    }

    ASSERT_EQ(headless.Errors().size(), 1u);
    EXPECT_NE(headless.Errors()[0].find(std::string(c.missing).substr(5)), std::string::npos)
        << headless.Errors()[0];
    EXPECT_EQ(scene, scenes::kResult);
    EXPECT_EQ(game.attackScriptFile, nullptr);
    EXPECT_EQ(game.moveScriptFile, nullptr);
    const uint32_t score = game.score;

    headless.Frames(10, platform::kInputNum5 | platform::kInputZ);
    EXPECT_EQ(headless.Errors().size(), 1u);
    EXPECT_EQ(scene, scenes::kResult);
    EXPECT_EQ(game.score, score) << "no all-clear bonus for a stage that never started";

    headless.Frame(platform::kInputEnter);
    EXPECT_EQ(scene, scenes::kTitle);
    EXPECT_EQ(ReadFile(data.Root() / "point.txt"),
              "STAGE " + std::to_string(game.stageNo) + " MAXCOMBO 0 POINT 0 N:SEFA M:KIDS\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissingFileTest,
    ::testing::Values(
        MissingFileCase{"HitPointsAtFirstStage", "data/bshp.dat", StartedBy::CharacterSelect},
        MissingFileCase{"AttackScriptAtFirstStage", "data/stage0.da1", StartedBy::CharacterSelect},
        MissingFileCase{"MoveScriptAtFirstStage", "data/stage0.da2", StartedBy::CharacterSelect},
        MissingFileCase{"HitPointsOnStageSkip", "data/bshp.dat", StartedBy::StageSkipKey},
        MissingFileCase{"AttackScriptOnStageSkip", "data/stage1.da1", StartedBy::StageSkipKey},
        MissingFileCase{"MoveScriptAtStageEnd", "data/stage1.da2", StartedBy::StageEnd},
        MissingFileCase{"HitPointsAtStageEnd", "data/bshp.dat", StartedBy::StageEnd},
        MissingFileCase{"AttackScriptIsAFifo", "data/stage0.da1", StartedBy::CharacterSelect,
                        InItsPlace::Fifo},
        MissingFileCase{"MoveScriptIsAFolder", "data/stage1.da2", StartedBy::StageEnd,
                        InItsPlace::Folder},
        MissingFileCase{"HitPointsAreAFifo", "data/bshp.dat", StartedBy::StageSkipKey,
                        InItsPlace::Fifo}),
    [](const auto& info) { return std::string(info.param.name); });

// A stage whose hit points are already below 0 when the stage-skip key fails on it must
// not be "cleared" later in that frame.
TEST(StageTest, FailedSkipIntoAStageBeyondTheFileGivesNoBonus) {
    TestDataFolder data(3, {1});
    HeadlessGame headless(data);
    headless.StartGame(kStandard, 0);
    data.Remove("data/stage1.da2");
    headless.Frame(platform::kInputNum5);
    EXPECT_EQ(game.enemyHp, -500);
    EXPECT_EQ(game.stageNo, 1);
    EXPECT_EQ(scene, scenes::kResult);
    EXPECT_EQ(game.score, 0u);
    EXPECT_EQ(headless.Errors().size(), 1u);
}

TEST(StageTest, EmptyScriptsAreNotAFailure) {
    TestDataFolder data(0, {255});
    HeadlessGame headless(data);
    headless.StartGame(kStandard, 0);
    headless.Frames(300);  // well past the scripts' first reads at 3 s
    EXPECT_EQ(scene, scenes::kGame);
    EXPECT_NE(game.attackScriptFile, nullptr);
    EXPECT_NE(game.moveScriptFile, nullptr);
    EXPECT_TRUE(headless.Errors().empty());
}

}  // namespace

}  // namespace zorban
