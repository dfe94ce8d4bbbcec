// The game frame: its time step, the scrolling background, the counters panel, the bomb
// and the stage-skip key, run as whole frames of the real game.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using platform::InputSet;

constexpr int32_t kMaster = 0, kStandard = 1, kKids = 2;

// Where the back-buffer pixel at (x, y) was drawn from, in a tracer picture.
TracedPoint SourceAt(int x, int y) {
    const auto point = TracePixel(elDraw::BackSurface()->Pixel(x, y));
    EXPECT_TRUE(point.has_value()) << "nothing drawn at " << x << ", " << y;
    return point.value_or(TracedPoint{-1, -1});
}

class GameFrameTest : public ::testing::Test {
  protected:
    // A game in play on stage 0; the sprite sheet is all black (transparent), so only the
    // background, the panel, the enemy and the combo gauge reach the screen.
    HeadlessGame& Play(int32_t mode, int32_t character = 0) {
        data_.Write("data/chips2.bmp", MakeBmp(100, 260, 0));
        headless_.emplace(data_);
        headless_->StartGame(mode, character);
        EXPECT_EQ(scene, scenes::kGame);
        return *headless_;
    }

    TestDataFolder data_{3, {1, 2, 3, 4}};
    std::optional<HeadlessGame> headless_;
};

struct StepCase {
    const char* name;
    int32_t mode;
    uint32_t stepMs;
    float frameDelta;
};

class TimeStepTest : public GameFrameTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TimeStepTest, ScalesByModeThenClamps) {
    const StepCase& c = GetParam();
    HeadlessGame& headless = Play(c.mode);
    headless.Frame(0, c.stepMs);
    EXPECT_FLOAT_EQ(game.frameDelta, c.frameDelta);
    EXPECT_FLOAT_EQ(game.stageTime, c.frameDelta);
    headless.Frames(2, 0, c.stepMs);
    EXPECT_NEAR(game.stageTime, 3 * c.frameDelta, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Steps, TimeStepTest,
                         ::testing::Values(StepCase{"StandardAsMeasured", kStandard, 16, 0.016f},
                                           StepCase{"MasterFaster", kMaster, 16, 0.024f},
                                           StepCase{"KidsSlower", kKids, 16, 0.008f},
                                           StepCase{"MasterClampedAtTenth", kMaster, 70, 0.1f},
                                           StepCase{"KidsSameFrameHalved", kKids, 70, 0.035f},
                                           StepCase{"StallClampedAtTenth", kStandard, 250, 0.1f},
                                           StepCase{"ZeroPassStillMoves", kStandard, 0, 0.005f},
                                           StepCase{"BelowAMillisecondAfterScaling", kKids, 1,
                                                    0.005f},
                                           StepCase{"OneMillisecondKept", kStandard, 1, 0.001f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScrollCase {
    int frames;
    int side;    // sideScroll after that many frames of 0.1 s
    int centre;  // centreScroll
};

class ScrollTest : public GameFrameTest, public ::testing::WithParamInterface<ScrollCase> {};

// Strips climb 24 px and the tile sinks 4 px per 0.1 s frame; a strip at exactly 240 and a
// tile at exactly 0 wrap only on the next frame.
TEST_P(ScrollTest, WrapsOnlyPastTheEnds) {
    const ScrollCase& c = GetParam();
    data_.Write("data/stage0.bmp", MakeTracerBmp(240, 240));
    HeadlessGame& headless = Play(kStandard);
    headless.Frames(c.frames, 0, 100);
    EXPECT_FLOAT_EQ(game.sideScroll, static_cast<float>(c.side));
    EXPECT_FLOAT_EQ(game.centreScroll, static_cast<float>(c.centre));

    // Screen row y shows picture row (scroll + y) mod the repeat, on both strips.
    for (const int y : {0, 100, 239}) {
        EXPECT_EQ(SourceAt(41, y).y, (c.side + y) % 240) << "left strip, row " << y;
        EXPECT_EQ(SourceAt(41, y).x4, 0);
        EXPECT_EQ(SourceAt(221, y).y, (c.side + y) % 240) << "right strip, row " << y;
        EXPECT_EQ(SourceAt(221, y).x4, 181 / 4);
        EXPECT_EQ(SourceAt(101, y).y, (c.centre + y) % 120) << "centre tile, row " << y;
        EXPECT_EQ(SourceAt(101, y).x4, 61 / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ScrollTest,
                         ::testing::Values(ScrollCase{1, 24, 120}, ScrollCase{9, 216, 88},
                                           ScrollCase{10, 240, 84}, ScrollCase{11, 0, 80},
                                           ScrollCase{12, 24, 76}, ScrollCase{31, 216, 0},
                                           ScrollCase{32, 240, 120}, ScrollCase{33, 0, 116}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.frames);
                         });

struct PanelCase {
    const char* name;
    int32_t mode;
    uint32_t stepMs;
    uint32_t score;
    uint32_t combo;
    int32_t lives;
    int32_t enemyHp;
    // Digits as the panel shows them; ' ' where a cell draws nothing.
    std::string scoreDigits, comboDigits, frameRateDigits, livesDigits, enemyHpDigits;
};

class PanelTest : public GameFrameTest, public ::testing::WithParamInterface<PanelCase> {};

// Big digits: a column of ten 40 x 20 cells, most significant at the top.
std::string BigDigitsShown() {
    std::string digits;
    for (int i = 0; i < 10; ++i)
        digits += static_cast<char>('0' + SourceAt(20, 20 * i + 10).y / 20);
    return digits;
}

// Small digits: 4 x 5 cells in a row at screen y; where none is drawn the panel label
// behind shows (picture rows 220 .. 259, above the small digits' row 260).
std::string SmallDigitsShown(int count, int y) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        const TracedPoint point = SourceAt(4 * i + 1, y + 2);
        digits += point.y >= 260 ? static_cast<char>('0' + point.x4) : ' ';
    }
    return digits;
}

TEST_P(PanelTest, ShowsEveryCounterInItsCells) {
    const PanelCase& c = GetParam();
    data_.Write("data/chips.bmp", MakeTracerBmp(40, 265));
    HeadlessGame& headless = Play(c.mode);
    game.score = c.score;
    game.combo = c.combo;
    game.comboGauge = 240;  // keeps the combo through the frame
    game.lives = c.lives;
    game.enemyHp = c.enemyHp;
    game.shotWait = 100;  // no volley, so nothing scores in this frame
    headless.Frame(0, c.stepMs);

    EXPECT_EQ(BigDigitsShown(), c.scoreDigits);
    EXPECT_EQ(SmallDigitsShown(6, 235), c.comboDigits);
    EXPECT_EQ(SmallDigitsShown(3, 225), c.frameRateDigits);
    EXPECT_EQ(SmallDigitsShown(2, 215), c.livesDigits);
    EXPECT_EQ(SmallDigitsShown(5, 205), c.enemyHpDigits);
    EXPECT_EQ(SourceAt(20, 230).y, 250) << "the panel label lies under the small digits";
}

INSTANTIATE_TEST_SUITE_P(
    Counters, PanelTest,
    ::testing::Values(PanelCase{"Zeros", kStandard, 16, 0, 0, 0, 0, "0000000000", "000000", "062",
                                "00", "00000"},
                      PanelCase{"TenDigitScore", kStandard, 16, 3000000000u, 123, 5, 12345,
                                "3000000000", "000123", "062", "05", "12345"},
                      PanelCase{"ScoreClampedBeforeDrawing", kStandard, 16, 4294967295u, 0, 5, 1,
                                "4200000000", "000000", "062", "05", "00001"},
                      PanelCase{"JustBelowTheClamp", kStandard, 16, 4199999999u, 0, 5, 1,
                                "4199999999", "000000", "062", "05", "00001"},
                      PanelCase{"OnlyTheLowDigitsOfLargeCounters", kStandard, 16, 0, 1234567, 123,
                                654321, "0000000000", "234567", "062", "23", "54321"},
                      PanelCase{"LargestStepReadsNine", kStandard, 100, 0, 0, 5, 1, "0000000000",
                                "000000", "009", "05", "00001"},
                      PanelCase{"SmallestStepReads200", kStandard, 0, 0, 0, 5, 1, "0000000000",
                                "000000", "200", "05", "00001"},
                      PanelCase{"MasterDividesTheRate", kMaster, 16, 0, 0, 5, 1, "0000000000",
                                "000000", "041", "05", "00001"},
                      PanelCase{"KidsDoublesTheRate", kKids, 16, 0, 0, 5, 1, "0000000000", "000000",
                                "124", "05", "00001"},
                      PanelCase{"NegativeHitPointsLeaveTheirCellsEmpty", kStandard, 16, 0, 0, 5,
                                -500, "0000000000", "000000", "062", "05", "     "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFrameTest, ScoreAboveTheCapIsClampedAtTheStartOfTheNextFrame) {
    HeadlessGame& headless = Play(kStandard);
    game.score = 4200000001u;
    game.shotWait = 100;
    headless.Frame();
    EXPECT_EQ(game.score, 4200000000u);
}

// Holding C releases a bomb at once and the next one 2 s of game time later, while bombs
// last.
TEST_F(GameFrameTest, HeldBombKeyReleasesBombsAsTheCoolDownAllows) {
    HeadlessGame& headless = Play(kStandard);
    headless.Frame(platform::kInputC, 50);
    EXPECT_EQ(game.bombs, 1);
    EXPECT_FLOAT_EQ(game.bombWait, 2.95f);
    int frames = 1;
    while (game.bombs == 1 && frames < 100) {
        headless.Frame(platform::kInputC, 50);
        ++frames;
    }
    EXPECT_EQ(game.bombs, 0);
    EXPECT_GE(frames, 41) << "the second bomb came after " << frames * 0.05 << " s";
    EXPECT_LE(frames, 42) << "the second bomb came after " << frames * 0.05 << " s";
    headless.Frames(60, platform::kInputC, 50);
    EXPECT_EQ(game.bombs, 0);
}

struct SkipFrame {
    int32_t stageNo, lives, laserStock, enemyHp;
};

// Numeric keypad 5 held: one stage per frame up to the last, which then restarts every
// frame; each start adds 2 lives and 2 lasers (at most 15).
TEST_F(GameFrameTest, HeldStageSkipKeyAdvancesThenRestartsTheLastStage) {
    HeadlessGame& headless = Play(kStandard);
    const SkipFrame expected[] = {{1, 7, 5, 1000},   {2, 9, 7, 1500},   {3, 11, 9, 2000},
                                  {3, 13, 11, 2000}, {3, 15, 13, 2000}, {3, 17, 15, 2000},
                                  {3, 19, 15, 2000}};
    for (const SkipFrame& frame : expected) {
        headless.Frame(platform::kInputNum5);
        EXPECT_EQ(game.stageNo, frame.stageNo);
        EXPECT_EQ(game.lives, frame.lives);
        EXPECT_EQ(game.laserStock, frame.laserStock);
        EXPECT_EQ(game.enemyHp, frame.enemyHp);
        EXPECT_EQ(scene, scenes::kGame);
        EXPECT_NE(game.attackScriptFile, nullptr);
        EXPECT_NE(game.moveScriptFile, nullptr);
    }
    EXPECT_TRUE(headless.Errors().empty());
}

// The combo gauge runs down 360 per second; when it empties the combo ends, once.
TEST_F(GameFrameTest, ComboEndsWhenTheGaugeRunsOutAndTheMaximumStays) {
    HeadlessGame& headless = Play(kStandard);
    game.shotWait = 100;
    game.combo = 40;
    game.comboGauge = 240;
    headless.Frame(0, 100);
    EXPECT_FLOAT_EQ(game.comboGauge, 204);
    EXPECT_EQ(game.comboEndPending, 1);
    EXPECT_EQ(game.maxCombo, 40u);
    headless.Frames(5, 0, 100);
    EXPECT_EQ(game.combo, 40u);
    headless.Frame(0, 100);
    EXPECT_EQ(game.comboGauge, 0);
    EXPECT_EQ(game.combo, 0u);
    EXPECT_EQ(game.comboEndPending, 0);
    EXPECT_EQ(game.maxCombo, 40u);
}

}  // namespace

}  // namespace zorban
