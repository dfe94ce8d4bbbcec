// The laser: firing, the beam's column, the points, combo and damage of every shot it
// burns, run as whole frames of the real game.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using namespace platform;  // the input bits

constexpr int32_t kMaster = 0, kStandard = 1, kKids = 2;

enum class Kind { Flat, Deep };  // a 2D shot, a 3D shot

struct Target {
    Kind kind;
    float x, y;
};

class LaserTest : public ::testing::Test {
  protected:
    // In play with the player at (120, 200), no volleys, no combo running.
    HeadlessGame& Play(int32_t mode, int32_t character) {
        headless_.emplace(data_);
        headless_->StartGame(mode, character);
        EXPECT_EQ(scene, scenes::kGame);
        game.shotWait = 1000;
        return *headless_;
    }

    // A still shot: 2D shots in the field stay put; 3D shots hang at depth 50, where they
    // cannot hit the player.
    static void Place(int slot, const Target& target) {
        if (target.kind == Kind::Flat)
            game.shots2D[slot] = Shot2D{target.x, target.y, 0, 0, 0, 1};
        else
            game.shots3D[slot] = Shot3D{target.x, target.y, 50, 0, 0, 0, 0, 1};
    }
    static int32_t Active(int slot, Kind kind) {
        return kind == Kind::Flat ? game.shots2D[slot].active : game.shots3D[slot].active;
    }

    TestDataFolder data_{0, {255}};
    std::optional<HeadlessGame> headless_;
};

struct BonusCase {
    const char* name;
    Target target;
    uint32_t bonus;  // 2^(trunc(x + y) mod 18), 1 for a power of 0 or below
};

class BonusTest : public LaserTest, public ::testing::WithParamInterface<BonusCase> {};

// STANDARD, TERUNA: one shot gives its bonus, the raised combo (step + 0) and 1000 x 1².
TEST_P(BonusTest, PointsFollowThePosition) {
    const BonusCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, 0);
    Place(7, c.target);
    headless.Frame(kInputX);
    const uint32_t step = c.target.kind == Kind::Flat ? 8 : 24;
    EXPECT_EQ(game.score, c.bonus + step + 1000);
    EXPECT_EQ(game.combo, step + 1);
    EXPECT_EQ(Active(7, c.target.kind), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, BonusTest,
    ::testing::Values(BonusCase{"Sum121Gives2To13", {Kind::Flat, 100.5f, 20.7f}, 8192},
                      BonusCase{"Sum125GivesTheLargest", {Kind::Flat, 100, 25}, 131072},
                      BonusCase{"Sum270IsPower0", {Kind::Flat, 120, 150}, 1},
                      BonusCase{"FractionsTruncatedAfterAdding", {Kind::Flat, 119.6f, 16.5f}, 1024},
                      BonusCase{"DeepShotSum281", {Kind::Deep, 150, 131}, 2048},
                      BonusCase{"NegativeRemainderIsOne", {Kind::Deep, 100, -130}, 1},
                      BonusCase{"SmallNegativeSumIsOne", {Kind::Deep, 80, -97}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    std::vector<Target> targets;  // 2D shots take slots 0, 1, ...; 3D shots likewise
    uint32_t score, combo;
    int32_t damage;
    int burned;
};

class OneFrameTest : public LaserTest, public ::testing::WithParamInterface<FrameCase> {};

// 2D shots burn first, then 3D shots, each raising the combo before it is scored; the
// frame adds 1000 n² points and n² combo.
TEST_P(OneFrameTest, FrameBonusOnTopOfEachShot) {
    const FrameCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, 0);
    int flat = 0, deep = 0;
    for (const Target& target : c.targets)
        Place(target.kind == Kind::Flat ? flat++ : deep++, target);
    const int32_t hp = game.enemyHp;
    headless.Frame(kInputX);
    EXPECT_EQ(game.score, c.score);
    EXPECT_EQ(game.combo, c.combo);
    EXPECT_EQ(game.enemyHp, hp - c.damage);
    int sparks = 0;
    for (const Spark& spark : game.sparks)
        sparks += spark.active;
    EXPECT_EQ(sparks, c.burned);
}

INSTANTIATE_TEST_SUITE_P(
    Volleys, OneFrameTest,
    ::testing::Values(
        // Bonuses 1 each (sums 270, 288, 306); combo 8, 16, 24 scored after raising.
        FrameCase{"ThreeFlatShots",
                  {{Kind::Flat, 120, 150}, {Kind::Flat, 120, 168}, {Kind::Flat, 120, 186}},
                  3 + (8 + 16 + 24) + 9000,
                  24 + 9,
                  9,
                  3},
        // 2D first: combo 8, 16, then the 3D shot's 24 makes 40.
        FrameCase{"FlatBeforeDeep",
                  {{Kind::Deep, 120, 150}, {Kind::Flat, 120, 168}, {Kind::Flat, 120, 186}},
                  3 + (8 + 16 + 40) + 9000,
                  40 + 9,
                  12,
                  3},
        FrameCase{"NothingInTheBeam", {{Kind::Flat, 20, 150}}, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowCase {
    const char* name;
    Target target;
    bool burns;
};

class WindowTest : public LaserTest, public ::testing::WithParamInterface<WindowCase> {};

// The beam takes every shot strictly within 50 px of the player's x, whatever its y or
// depth.
TEST_P(WindowTest, OnlyTheColumnBurns) {
    const WindowCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, 0);
    Place(3, c.target);
    headless.Frame(kInputX);
    EXPECT_EQ(Active(3, c.target.kind), c.burns ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, WindowTest,
    ::testing::Values(WindowCase{"RightEdgeSurvives", {Kind::Flat, 170, 100}, false},
                      WindowCase{"JustInsideRight", {Kind::Flat, 169.9f, 5}, true},
                      WindowCase{"LeftEdgeSurvives", {Kind::Flat, 70, 100}, false},
                      WindowCase{"JustInsideLeft", {Kind::Flat, 70.1f, 235}, true},
                      WindowCase{"DeepJustInside", {Kind::Deep, 169.9f, -40}, true},
                      WindowCase{"DeepOnTheEdge", {Kind::Deep, 70, 120}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    int32_t mode, character;
    uint32_t flatStep, deepStep;
};

class ComboStepTest : public LaserTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ComboStepTest, StepsByModeCharacterAndKind) {
    const StepCase& c = GetParam();
    HeadlessGame& headless = Play(c.mode, c.character);
    Place(0, {Kind::Flat, 120, 150});
    headless.Frame(kInputX);
    EXPECT_EQ(game.combo, c.flatStep + 1);
    Place(0, {Kind::Deep, 120, 150});  // the beam is still on
    headless.Frame();
    EXPECT_EQ(game.combo, c.flatStep + 1 + c.deepStep + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ComboStepTest,
                         ::testing::Values(StepCase{kStandard, 0, 8, 24},
                                           StepCase{kStandard, 1, 16, 16},
                                           StepCase{kStandard, 2, 24, 8}, StepCase{kKids, 0, 6, 18},
                                           StepCase{kKids, 1, 12, 12}, StepCase{kKids, 2, 18, 6},
                                           StepCase{kMaster, 0, 12, 36},
                                           StepCase{kMaster, 1, 24, 24},
                                           StepCase{kMaster, 2, 36, 12}));

// X held with three lasers: each fires as soon as the last has burned out (41 units at 20
// per second), and each pauses the volleys for a second.
TEST_F(LaserTest, HeldKeyFiresTheStockOneAfterAnother) {
    HeadlessGame& headless = Play(kStandard, 0);
    game.shotWait = 0.5f;
    std::vector<int> firedAt;
    for (int frame = 0; frame < 130; ++frame) {
        const int32_t stock = game.laserStock;
        headless.Frame(kInputX, 50);
        if (game.laserStock < stock) firedAt.push_back(frame);
        if (frame == 0) {
            EXPECT_FLOAT_EQ(game.shotWait, 1.45f);
        }
        if (frame == 30) {
            EXPECT_EQ(game.comboGauge, 240) << "the combo cannot run out under the beam";
        }
    }
    EXPECT_EQ(firedAt, (std::vector<int>{0, 41, 82}));
    EXPECT_EQ(game.laserStock, 0);
}

TEST_F(LaserTest, NotWhileExploding) {
    HeadlessGame& headless = Play(kStandard, 0);
    game.lives = 1;
    game.hitTimer = 4;
    headless.Frames(5, kInputX | kInputJoy2);
    EXPECT_EQ(game.laserStock, 3);
    EXPECT_EQ(game.laserTime, 0);
}

TEST_F(LaserTest, JoystickButtonTwoFires) {
    HeadlessGame& headless = Play(kStandard, 0);
    headless.Frame(kInputJoy2, 50);
    EXPECT_EQ(game.laserStock, 2);
    EXPECT_FLOAT_EQ(game.laserTime, 40);
}

// A frame that starts at the clamp and adds more than the room left above it stops at the
// top instead of wrapping round to a few million.
TEST_F(LaserTest, ScoreStopsAtTheTopWithinAFrame) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        InputSet inputs;
    };
    const Case cases[] = {
        {"DenseLaserFrame",
         [] {
             for (int i = 0; i < kShot2DCount; ++i)
                 Place(i, {Kind::Flat, 120, 10.0f + 0.5f * i});
             for (int i = 0; i < kShot3DCount; ++i)
                 Place(i, {Kind::Deep, 120, 10.0f + 1.0f * i});
         },
         kInputX},
        {"PlayerShotHit",
         [] {
             game.combo = 200000000u;
             game.comboGauge = 240;  // the combo is still running
             game.playerShots[30] = PlayerShot{game.enemyX, game.enemyY, 0, 0, 1};
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame& headless = Play(kStandard, 0);
        game.score = kMaxScore;
        game.enemyHp = 100000000;  // the stage outlasts the frame
        c.arrange();
        headless.Frame(c.inputs);
        EXPECT_EQ(game.score, UINT32_MAX);
        headless.Frame();
        EXPECT_EQ(game.score, kMaxScore) << "the next frame clamps as before";
    }
}

// The stock and the bombs as columns of icons down the playfield's edges.
TEST_F(LaserTest, IconsShowStockAndBombs) {
    data_.Write("data/chips2.bmp", MakeTracerBmp(100, 260));
    HeadlessGame& headless = Play(kStandard, 0);
    game.laserStock = 15;
    game.bombs = 2;
    headless.Frame();
    auto iconRow = [](int x, int i) {
        const auto point = TracePixel(elDraw::BackSurface()->Pixel(x + 10, 15 * i + 7));
        return point ? point->y : -1;
    };
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(iconRow(45, i), 182) << "laser icon " << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(iconRow(255, i), 142) << "bomb icon " << i;
    EXPECT_NE(iconRow(255, 2), 142);
}

}  // namespace

}  // namespace zorban
