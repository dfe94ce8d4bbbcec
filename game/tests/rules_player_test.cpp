// The player: movement, volleys and their rate, hits on the enemy and their scoring, the
// explosion and what follows it, run as whole frames of the real game.
#include <gtest/gtest.h>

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
constexpr int32_t kHpPerHit[3] = {9, 8, 7};

class PlayerTest : public ::testing::Test {
  protected:
    HeadlessGame& Play(int32_t mode, int32_t character) {
        headless_.emplace(data_);
        headless_->StartGame(mode, character);
        EXPECT_EQ(scene, scenes::kGame);
        return *headless_;
    }

    // A still shot in a free slot, away from the ring's next slots.
    static void PlaceShot(int slot, float x, float y) {
        game.playerShots[slot] = PlayerShot{x, y, 0, 0, 1};
    }

    TestDataFolder data_{0, {255}};
    std::optional<HeadlessGame> headless_;
};

struct MoveCase {
    const char* name;
    int32_t character;
    InputSet inputs;
    float dx, dy;  // px after 0.2 s
};

class MoveTest : public PlayerTest, public ::testing::WithParamInterface<MoveCase> {};

// Z slows the keyboard to 60 px/s, joystick button 1 the joystick; the two add up.
TEST_P(MoveTest, KeyboardAndJoystickAddUp) {
    const MoveCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, c.character);
    headless.Frames(4, c.inputs, 50);
    EXPECT_NEAR(game.playerX - 120, c.dx, 1e-3);
    EXPECT_NEAR(game.playerY - 200, c.dy, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MoveTest,
    ::testing::Values(MoveCase{"TerunaRight", 0, kInputRight, 26, 0},
                      MoveCase{"PorikaRight", 1, kInputRight, 23, 0},
                      MoveCase{"SefaLeft", 2, kInputLeft, -20, 0},
                      MoveCase{"TerunaUp", 0, kInputUp, 0, -26},
                      MoveCase{"ZSlowsTheKeys", 0, kInputZ | kInputRight, 12, 0},
                      MoveCase{"ZDoesNotSlowTheJoystick", 0, kInputZ | kInputJoyUp, 0, -26},
                      MoveCase{"ButtonOneSlowsTheJoystick", 2, kInputJoy1 | kInputJoyRight, 12, 0},
                      MoveCase{"KeyAndJoystickTwice", 1, kInputRight | kInputJoyRight, 46, 0},
                      MoveCase{"OppositeKeysCancel", 0, kInputLeft | kInputRight, 0, 0},
                      MoveCase{"Diagonal", 1, kInputDown | kInputJoyLeft, -23, 23}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
    InputSet inputs;
    float x, y;
};

class ClampTest : public PlayerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, StaysInsideTheField) {
    const ClampCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, 0);
    headless.Frames(30, c.inputs, 100);
    EXPECT_EQ(game.playerX, c.x);
    EXPECT_EQ(game.playerY, c.y);
}

INSTANTIATE_TEST_SUITE_P(Edges, ClampTest,
                         ::testing::Values(ClampCase{kInputLeft | kInputUp, 10, 10},
                                           ClampCase{kInputRight | kInputDown, 230, 230},
                                           ClampCase{kInputJoyLeft | kInputJoyDown, 10, 230}));

struct VolleyShot {
    int32_t velX, velY;
};

struct VolleyCase {
    int32_t character;
    std::vector<VolleyShot> shots;  // in ring order
};

class VolleyTest : public PlayerTest, public ::testing::WithParamInterface<VolleyCase> {};

// The first volley leaves on the first frame, up shots first, from 20 px above or below
// the player; they have moved by one step when the frame ends.
TEST_P(VolleyTest, FirstVolleyHasTheCharactersShape) {
    const VolleyCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, c.character);
    headless.Frame(0, 20);
    ASSERT_EQ(game.playerShotCursor, static_cast<int32_t>(c.shots.size()));
    for (size_t i = 0; i < c.shots.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        const PlayerShot& shot = game.playerShots[i + 1];
        const VolleyShot& expected = c.shots[i];
        EXPECT_EQ(shot.active, 1);
        EXPECT_EQ(shot.velX, expected.velX);
        EXPECT_EQ(shot.velY, expected.velY);
        EXPECT_NEAR(shot.x, 120 + expected.velX * 0.02f, 1e-3);
        EXPECT_NEAR(shot.y, (expected.velY < 0 ? 180 : 220) + expected.velY * 0.02f, 1e-3);
    }
    EXPECT_EQ(game.playerShots[c.shots.size() + 1].active, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, VolleyTest,
    ::testing::Values(
        VolleyCase{0, {{0, -300}, {75, -300}, {-75, -300}, {0, 300}}},
        VolleyCase{1, {{120, -300}, {-120, -300}, {45, -300}, {-45, -300}, {75, 300}, {-75, 300}}},
        VolleyCase{2,
                   {{0, -300},
                    {75, -300},
                    {-75, -300},
                    {150, -300},
                    {-150, -300},
                    {0, 300},
                    {75, 300},
                    {-75, 300}}}));

struct RateCase {
    const char* name;
    int32_t character;
    uint32_t stepMs;
    int frames;
    double volleys;  // game time / interval: the count holds to within one volley
};

class VolleyRateTest : public PlayerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(VolleyRateTest, RateHoldsWhateverTheStep) {
    const RateCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, c.character);
    const int32_t perVolley = c.character == 0 ? 4 : c.character == 1 ? 6 : 8;
    int volleys = 0;
    int32_t cursor = game.playerShotCursor;
    for (int i = 0; i < c.frames; ++i) {
        headless.Frame(0, c.stepMs);
        volleys +=
            (game.playerShotCursor - cursor + kPlayerShotCount) % kPlayerShotCount / perVolley;
        cursor = game.playerShotCursor;
    }
    EXPECT_NEAR(volleys, c.volleys, 1.0);
}

// At the largest step (0.1 s) TERUNA fires in 9 frames out of 10.
INSTANTIATE_TEST_SUITE_P(Steps, VolleyRateTest,
                         ::testing::Values(RateCase{"TerunaLargestStep", 0, 100, 90, 9 / 0.1111},
                                           RateCase{"TerunaStallClamped", 0, 400, 90, 9 / 0.1111},
                                           RateCase{"TerunaSmallSteps", 0, 16, 250, 4 / 0.1111},
                                           RateCase{"PorikaLargestStep", 1, 100, 60, 6 / 0.1667},
                                           RateCase{"SefaLargestStep", 2, 100, 40, 4 / 0.2222},
                                           RateCase{"SefaOddSteps", 2, 37, 108, 3.996 / 0.2222}),
                         [](const auto& info) { return std::string(info.param.name); });

// The interval is a float and is added in float: after a few hundred volleys a double sum
// would have drifted off this value.
TEST_F(PlayerTest, VolleyTimerAddsInFloat) {
    HeadlessGame& headless = Play(kStandard, 0);
    game.enemyHp = 1000000;  // the stage outlasts the volleys
    float expected = game.shotWait;
    for (int i = 0; i < 1500; ++i) {
        headless.Frame(0, 16);
        expected -= game.frameDelta;
        if (expected < 0) expected += 0.1111f;
    }
    EXPECT_EQ(game.shotWait, expected);
}

TEST_F(PlayerTest, NoVolleyWhileExploding) {
    HeadlessGame& headless = Play(kStandard, 0);
    game.lives = 1;
    game.hitTimer = 4;
    headless.Frames(10, 0, 100);
    EXPECT_EQ(game.playerShotCursor, 0);
    EXPECT_LT(game.shotWait, 0.12f) << "the volley timer runs on";
}

struct HitBoxCase {
    float dx, dy;  // from the enemy's centre
    bool hits;
};

class HitBoxTest : public PlayerTest, public ::testing::WithParamInterface<HitBoxCase> {};

// A player shot hits strictly inside 30 px of the enemy's centre on both axes.
TEST_P(HitBoxTest, StrictSixtyPixelSquare) {
    const HitBoxCase& c = GetParam();
    HeadlessGame& headless = Play(kStandard, 0);
    game.shotWait = 1000;
    const int32_t hp = game.enemyHp;
    PlaceShot(20, 120 + c.dx, 50 + c.dy);
    headless.Frame();
    EXPECT_EQ(game.enemyHp, c.hits ? hp - kHpPerHit[0] : hp);
    EXPECT_EQ(game.playerShots[20].active, c.hits ? 0 : 1);
    if (c.hits) {
        const Spark& spark = game.sparks[game.sparkCursor];
        EXPECT_EQ(spark.active, 1);
        EXPECT_EQ(spark.x, static_cast<int32_t>(120 + c.dx + 30));
        EXPECT_EQ(spark.y, static_cast<int32_t>(50 + c.dy - 10));
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, HitBoxTest,
                         ::testing::Values(HitBoxCase{29.9f, 0, true}, HitBoxCase{30, 0, false},
                                           HitBoxCase{-29.9f, 0, true}, HitBoxCase{-30, 0, false},
                                           HitBoxCase{0, 29.9f, true}, HitBoxCase{0, 30, false},
                                           HitBoxCase{0, -29.9f, true}, HitBoxCase{0, -30, false},
                                           HitBoxCase{29.9f, -29.9f, true}));

struct ComboCase {
    int32_t mode, character;
    uint32_t step;
};

class ComboScoreTest : public PlayerTest, public ::testing::WithParamInterface<ComboCase> {};

// Each hit adds the combo so far, then raises it: n hits score step x n(n - 1) / 2.
TEST_P(ComboScoreTest, RunOfHitsScoresTriangularNumbers) {
    const ComboCase& c = GetParam();
    HeadlessGame& headless = Play(c.mode, c.character);
    game.shotWait = 1000;
    const int32_t hp = game.enemyHp;
    for (int i = 0; i < 5; ++i)
        PlaceShot(20 + i, 110 + 5 * i, 50);
    headless.Frame();
    EXPECT_EQ(game.score, c.step * 10);
    EXPECT_EQ(game.combo, c.step * 5);
    EXPECT_EQ(game.maxCombo, c.step * 5);
    EXPECT_EQ(game.enemyHp, hp - 5 * kHpPerHit[c.character]);
    EXPECT_EQ(game.comboGauge, 240);

    PlaceShot(30, 120, 50);  // the combo carries into the next frame's hit
    headless.Frame();
    EXPECT_EQ(game.score, c.step * 15);
    EXPECT_EQ(game.combo, c.step * 6);
}

INSTANTIATE_TEST_SUITE_P(ModesAndCharacters, ComboScoreTest,
                         ::testing::Values(ComboCase{kKids, 0, 4}, ComboCase{kKids, 1, 5},
                                           ComboCase{kKids, 2, 6}, ComboCase{kStandard, 0, 10},
                                           ComboCase{kStandard, 1, 11}, ComboCase{kStandard, 2, 12},
                                           ComboCase{kMaster, 0, 15}, ComboCase{kMaster, 1, 16},
                                           ComboCase{kMaster, 2, 17}));

TEST_F(PlayerTest, ShotsLeaveTheFieldOnlyPastItsEdges) {
    HeadlessGame& headless = Play(kStandard, 0);
    game.shotWait = 1000;
    PlaceShot(20, 5, 260);     // on the lower limit: stays
    PlaceShot(21, 5, 260.5f);  // beyond it: freed
    PlaceShot(22, 240, 100);   // on the right edge: stays
    PlaceShot(23, -0.5f, 100);
    headless.Frame();
    EXPECT_EQ(game.playerShots[20].active, 1);
    EXPECT_EQ(game.playerShots[21].active, 0);
    EXPECT_EQ(game.playerShots[22].active, 1);
    EXPECT_EQ(game.playerShots[23].active, 0);
}

// Where the player's sprite came from: the explosion frame (0 .. 4), or -1 for the walk.
int PlayerSpriteShown() {
    const auto point = TracePixel(elDraw::BackSurface()->Pixel(160, 200));
    if (!point) return -2;
    if (point->y < 190) return -1;
    return point->x4 * 4 / 20;
}

bool GameOverLabelShown() {
    const auto point = TracePixel(elDraw::BackSurface()->Pixel(125, 115));
    return point && point->y >= 210 && point->y < 230;
}

struct ExplosionEndCase {
    const char* name;
    int32_t lives, laserStock;
    int32_t livesAfter, laserStockAfter;
    int32_t sceneAfter;
};

class ExplosionTest : public PlayerTest, public ::testing::WithParamInterface<ExplosionEndCase> {};

// Hit before the player is drawn (as by a 3D shot): frame 4 shows once, then 3, 2, 1 and 0
// for 0.5 s each. KIDS at 125 ms steps runs the timer down by exactly 0.125 per frame, so
// it lands exactly on 0, which ends the explosion like any value below it.
TEST_P(ExplosionTest, FramesThenALifeOrTheEnd) {
    const ExplosionEndCase& c = GetParam();
    data_.Write("data/chips2.bmp", MakeTracerBmp(100, 260));
    HeadlessGame& headless = Play(kKids, 0);
    game.lives = c.lives;
    game.laserStock = c.laserStock;
    game.hitTimer = 4;
    std::vector<int> expected = {4};
    for (const int frame : {3, 2, 1, 0})
        expected.insert(expected.end(), frame == 0 ? 7 : 8, frame);
    for (size_t i = 0; i < expected.size(); ++i) {
        headless.Frame(0, 125);
        EXPECT_EQ(PlayerSpriteShown(), expected[i]) << "frame " << i;
        EXPECT_EQ(GameOverLabelShown(), c.lives == 0) << "frame " << i;
    }
    EXPECT_EQ(game.hitTimer, 0);
    EXPECT_EQ(game.lives, c.livesAfter);
    EXPECT_EQ(game.laserStock, c.laserStockAfter);
    EXPECT_EQ(scene, c.sceneAfter);
    if (c.sceneAfter == scenes::kResult) {
        EXPECT_EQ(game.attackScriptFile, nullptr);
        EXPECT_EQ(game.moveScriptFile, nullptr);
    } else {
        headless.Frame(0, 125);
        EXPECT_EQ(PlayerSpriteShown(), -1) << "alive again where it stood";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ExplosionTest,
    ::testing::Values(ExplosionEndCase{"SpareLifeRaisesAnEmptyStock", 2, 0, 1, 1, scenes::kGame},
                      ExplosionEndCase{"SpareLifeKeepsTheStock", 1, 3, 0, 3, scenes::kGame},
                      ExplosionEndCase{"NoSpareLifeEndsTheGame", 0, 3, 0, 3, scenes::kResult}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ExplosionEndingBelowZeroCostsALife) {
    HeadlessGame& headless = Play(kStandard, 0);
    game.lives = 1;
    game.hitTimer = 4;
    headless.Frames(21, 0, 99);  // 21 x 0.198: the timer ends below 0
    EXPECT_EQ(game.hitTimer, 0);
    EXPECT_EQ(game.lives, 0);
    EXPECT_EQ(scene, scenes::kGame);
}

}  // namespace

}  // namespace zorban
