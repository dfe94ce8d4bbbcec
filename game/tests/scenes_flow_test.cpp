// The title, mode select and character select: the flow between them, the pictures, the
// blinking bar and the latches that turn held inputs into single steps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "platform/surface.h"
#include "play/game_state.h"
#include "rules/scenes.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using namespace platform;  // the input bits

uint16_t PixelAt(int x, int y) {
    return elDraw::BackSurface()->Pixel(x, y);
}

class ScenesTest : public ::testing::Test {
  protected:
    HeadlessGame& Start() {
        headless_.emplace(data_);
        return *headless_;
    }
    // Title, then Enter: the mode select with the cursor on the middle row.
    HeadlessGame& AtModeSelect() {
        HeadlessGame& headless = Start();
        headless.Frame(kInputEnter);
        EXPECT_EQ(scene, scenes::kModeSelect);
        return headless;
    }
    HeadlessGame& AtCharacterSelect() {
        HeadlessGame& headless = AtModeSelect();
        headless.Frame(kInputZ);
        headless.Frame();
        EXPECT_EQ(scene, scenes::kCharacterSelect);
        return headless;
    }

    TestDataFolder data_{0, {255}};
    std::optional<HeadlessGame> headless_;
};

// Each screen shows its own picture; leaving the result puts the title's picture back.
TEST_F(ScenesTest, EveryScreenShowsItsPicture) {
    HeadlessGame& headless = Start();
    headless.Frame();
    EXPECT_EQ(PixelAt(100, 100), ToRgb565(0x20, 0x30, 0x60)) << "title: start.bmp";
    EXPECT_EQ(PixelAt(20, 100), 0) << "the title shows only the left 240 columns";
    headless.Frame(kInputEnter);
    headless.Frame();
    EXPECT_EQ(PixelAt(100, 10), ToRgb565(0x30, 0x60, 0x20)) << "mode select: selemode.bmp";
    EXPECT_EQ(PixelAt(20, 10), ToRgb565(0x30, 0x60, 0x20));
    headless.Frame(kInputZ);
    headless.Frame();
    EXPECT_EQ(PixelAt(100, 10), ToRgb565(0x60, 0x20, 0x30)) << "character select: opening.bmp";
    headless.Frame(kInputZ);
    ASSERT_EQ(scene, scenes::kGame);

    game.lives = 0;  // the next hit ends the game
    game.hitTimer = 0.01f;
    headless.Frame();
    ASSERT_EQ(scene, scenes::kResult);
    headless.Frame(kInputEnter);
    EXPECT_EQ(scene, scenes::kTitle);
    headless.Frame();
    EXPECT_EQ(PixelAt(100, 100), ToRgb565(0x20, 0x30, 0x60)) << "title again: start.bmp";
}

struct CursorCase {
    const char* name;
    std::vector<InputSet> frames;  // one entry per frame in the mode select
    int32_t row, latch;
};

class ModeCursorTest : public ScenesTest, public ::testing::WithParamInterface<CursorCase> {};

// One row per press, clamped to the three rows; the row picks KIDS, STANDARD, MASTER.
TEST_P(ModeCursorTest, OneRowPerPress) {
    const CursorCase& c = GetParam();
    HeadlessGame& headless = AtModeSelect();
    for (const InputSet inputs : c.frames)
        headless.Frame(inputs);
    EXPECT_EQ(cursorRow, c.row);
    EXPECT_EQ(cursorLatch, c.latch);
    headless.Frame(kInputZ);
    EXPECT_EQ(scene, scenes::kCharacterSelect);
    EXPECT_EQ(game.gameMode, 2 - c.row);
    EXPECT_EQ(cursorRow, 1) << "the character select starts on the middle row";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ModeCursorTest,
    ::testing::Values(
        CursorCase{"AcceptAtOnceIsStandard", {}, 1, 0}, CursorCase{"UpIsKids", {kInputUp}, 0, 1},
        CursorCase{"DownHeldMovesOnce", {kInputDown, kInputDown, kInputDown, kInputDown}, 2, 1},
        CursorCase{
            "ReleasedPressesStopAtTheBottom", {kInputDown, 0, kInputDown, 0, kInputDown}, 2, 1},
        CursorCase{"UpAndDownTogetherStayButLatch", {kInputUp | kInputDown}, 1, 1},
        CursorCase{
            "DownIgnoredUntilUpIsReleased", {kInputUp, kInputUp | kInputDown, kInputDown}, 0, 1},
        CursorCase{"ReleaseThenDownAgain", {kInputUp, kInputUp, 0, kInputDown}, 1, 1},
        CursorCase{"Joystick", {kInputJoyDown, 0, kInputJoyUp, 0, kInputJoyUp}, 0, 1},
        CursorCase{"JoystickStillHeldKeepsTheLatch",
                   {kInputDown | kInputJoyDown, kInputJoyDown, kInputUp},
                   2,
                   1},
        CursorCase{"ReleasedLatch", {kInputDown, 0}, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The press that chose the mode cannot choose the character: Z must be released first.
TEST_F(ScenesTest, HeldAcceptChoosesNoCharacter) {
    HeadlessGame& headless = AtModeSelect();
    headless.Frames(10, kInputZ);
    EXPECT_EQ(scene, scenes::kCharacterSelect);
    EXPECT_EQ(acceptLatch, 1);
    headless.Frame(kInputJoy1);  // the joystick's accept counts as held Z too
    EXPECT_EQ(scene, scenes::kCharacterSelect);
    headless.Frame();
    EXPECT_EQ(acceptLatch, 0);
    headless.Frame(kInputZ);
    EXPECT_EQ(scene, scenes::kGame);
    EXPECT_EQ(game.character, 1);
}

struct CharacterCase {
    const char* name;
    std::vector<InputSet> frames;
    InputSet accept;
    int32_t character;
};

class CharacterTest : public ScenesTest, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterTest, RowChoosesTheCharacterAndPlayStarts) {
    const CharacterCase& c = GetParam();
    HeadlessGame& headless = AtCharacterSelect();
    for (const InputSet inputs : c.frames)
        headless.Frame(inputs);
    headless.Frame(c.accept);
    EXPECT_EQ(scene, scenes::kGame);
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.stageNo, 0);
    EXPECT_NE(game.attackScriptFile, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CharacterTest,
    ::testing::Values(CharacterCase{"Teruna", {kInputUp}, kInputZ, 0},
                      CharacterCase{"Porika", {}, kInputZ, 1},
                      CharacterCase{"Sefa", {kInputDown, 0, kInputDown}, kInputZ, 2},
                      CharacterCase{"JoystickButtonOne", {kInputJoyUp}, kInputJoy1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar alternates its two frames on every select frame, over the cursor's row of the
// frame's start.
TEST_F(ScenesTest, BarBlinksOverTheCursorRow) {
    data_.Write("data/tlop.bmp",
                MakeBmp(320, 160, [](int, int y) { return y < 80 ? 0xFF0000u : 0x0000FFu; }));
    HeadlessGame& headless = AtModeSelect();
    const uint16_t phaseColour[2] = {ToRgb565(0xFF, 0, 0), ToRgb565(0, 0, 0xFF)};
    const InputSet frames[] = {0, kInputDown, 0, kInputUp, kInputUp, 0};
    for (const InputSet inputs : frames) {
        const int32_t row = cursorRow;  // the bar is drawn before the cursor moves
        headless.Frame(inputs);
        EXPECT_EQ(PixelAt(160, 80 * row + 40), phaseColour[blinkPhase]);
    }
    EXPECT_EQ(cursorRow, 1);
}

// The title and result screens have no latch: Enter held through the result starts the
// next game at once.
TEST_F(ScenesTest, EnterHeldThroughTheResultStartsANewGame) {
    HeadlessGame& headless = Start();
    headless.StartGame(0, 2);
    game.lives = 0;
    game.hitTimer = 0.01f;
    headless.Frame();
    ASSERT_EQ(scene, scenes::kResult);
    game.score = 1234;
    headless.Frame(kInputEnter);
    EXPECT_EQ(scene, scenes::kTitle);
    headless.Frame(kInputEnter);
    EXPECT_EQ(scene, scenes::kModeSelect);
    EXPECT_EQ(game.score, 0u) << "a new game";
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.gameMode, 0);
    EXPECT_EQ(cursorRow, 1);
}

}  // namespace

}  // namespace zorban
