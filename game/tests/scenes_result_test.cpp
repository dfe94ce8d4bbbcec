// The result screen and the score log "point.txt".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "platform/surface.h"
#include "rules/game_state.h"
#include "support/test_game.h"

namespace {

using namespace platform;  // the input bits

constexpr int32_t kMaster = 0, kStandard = 1, kKids = 2;

uint16_t PixelAt(int x, int y) {
    return elDraw::BackSurface()->Pixel(x, y);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ResultTest : public ::testing::Test {
  protected:
    // Plays to stage `stageNo`, then loses the last life with this score and maximum
    // combo: the result screen.
    HeadlessGame& LoseAt(int32_t mode, int32_t character, int32_t stageNo, uint32_t score,
                         uint32_t maxCombo) {
        headless_.emplace(data_);
        headless_->StartGame(mode, character);
        while (game.stageNo < stageNo) {
            game.enemyHp = -1;
            headless_->Frame();
        }
        game.shotWait = 1000;
        game.score = score;
        game.maxCombo = maxCombo;
        game.lives = 0;
        game.hitTimer = 0.01f;
        headless_->Frame();
        EXPECT_EQ(scene, scenes::kResult);
        headless_->Frame();
        return *headless_;
    }
    std::filesystem::path LogPath() const { return data_.Root() / "point.txt"; }

    TestDataFolder data_{4, {255, 255, 255, 255, 255}};
    std::optional<HeadlessGame> headless_;
};

struct RecordCase {
    const char* name;
    int32_t mode, character, stageNo;
    uint32_t score, maxCombo;
    const char* line;
};

class RecordTest : public ResultTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, EnterAppendsOneLine) {
    const RecordCase& c = GetParam();
    HeadlessGame& headless = LoseAt(c.mode, c.character, c.stageNo, c.score, c.maxCombo);
    headless.Frames(3);
    EXPECT_FALSE(std::filesystem::exists(LogPath())) << "nothing before Enter";
    headless.Frame(kInputEnter);
    EXPECT_EQ(scene, scenes::kTitle);
    EXPECT_EQ(ReadFile(LogPath()), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RecordTest,
    ::testing::Values(RecordCase{"KidsTerunaStage2", kKids, 0, 2, 3000000000u, 17,
                                 "STAGE 2 MAXCOMBO 17 POINT 3000000000 N:TERUNA M:KIDS\r\n"},
                      RecordCase{"MasterPorikaStage4", kMaster, 1, 4, 1234567, 312,
                                 "STAGE 4 MAXCOMBO 312 POINT 1234567 N:PORIKA M:MASTER\r\n"},
                      RecordCase{"StandardSefaNothing", kStandard, 2, 0, 0, 0,
                                 "STAGE 0 MAXCOMBO 0 POINT 0 N:SEFA M:STANDARD\r\n"},
                      RecordCase{
                          "LargestValues", kStandard, 0, 3, 4200000000u, 4294967295u,
                          "STAGE 3 MAXCOMBO 4294967295 POINT 4200000000 N:TERUNA M:STANDARD\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultTest, RecordsAreAppendedAfterWhatIsThere) {
    data_.Write("point.txt", std::string("STAGE 9 MAXCOMBO 1 POINT 2 N:SEFA M:KIDS\r\n"));
    HeadlessGame& headless = LoseAt(kStandard, 1, 1, 500, 20);
    headless.Frame(kInputEnter);
    headless.StartGame(kKids, 2);
    game.lives = 0;
    game.hitTimer = 0.01f;
    headless.Frame();
    headless.Frame(kInputEnter);
    EXPECT_EQ(ReadFile(LogPath()),
              "STAGE 9 MAXCOMBO 1 POINT 2 N:SEFA M:KIDS\r\n"
              "STAGE 1 MAXCOMBO 20 POINT 500 N:PORIKA M:STANDARD\r\n"
              "STAGE 0 MAXCOMBO 0 POINT 0 N:SEFA M:KIDS\r\n");
}

// A log that cannot be opened loses this record only: a message, and back to the title.
TEST_F(ResultTest, UnopenableLogDropsTheRecordAndReturnsToTheTitle) {
    std::filesystem::create_directory(LogPath());
    data_.Write("point.txt/keep", std::string("untouched"));
    HeadlessGame& headless = LoseAt(kStandard, 0, 0, 100, 1);
    ::testing::internal::CaptureStderr();
    headless.Frame(kInputEnter);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("point.txt"), std::string::npos) << messages;
    EXPECT_EQ(scene, scenes::kTitle);
    EXPECT_EQ(ReadFile(LogPath() / "keep"), "untouched");
    headless.Frame();
    EXPECT_EQ(PixelAt(100, 100), ToRgb565(0x20, 0x30, 0x60)) << "the title's picture is back";
}

// Eight columns of the score as twelve digits, most significant at the top, under the
// result label.
TEST_F(ResultTest, ScreenShowsTheScoreInEightColumns) {
    data_.Write("data/chips.bmp", MakeTracerBmp(40, 265));
    LoseAt(kStandard, 0, 0, 3000000000u, 0);
    for (int column = 0; column < 8; ++column) {
        std::string digits;
        for (int row = 0; row < 12; ++row) {
            const auto point = TracePixel(PixelAt(40 * column + 20, 20 * row + 2));
            digits += point ? static_cast<char>('0' + point->y / 20) : '?';
        }
        EXPECT_EQ(digits, "003000000000") << "column " << column;
    }
    EXPECT_EQ(PixelAt(125, 115), ToRgb565(0xC0, 0xC0, 0x40)) << "the result label";
}

}  // namespace
