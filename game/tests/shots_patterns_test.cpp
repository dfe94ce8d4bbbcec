/*
 * Checks that each shot-pattern code spawns exactly the shots that a model built on the test's own
 * copy of the generator predicts, in the same order of random draws. Each pattern case seeds the
 * game's generator and an Lcg with one seed. It then builds the expected shots with a lambda that
 * draws in the order the spawn code must, and compares the table slot by slot from slot 1. One
 * more draw from each generator must then agree, which catches extra or missing draws. Further
 * tests cover the aiming fallback, commands that fire nothing or change live shots, how the ring
 * cursors overwrite slots, and which sounds play.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/random.h"
#include "base/run_options.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"
#include "shots/shot_patterns.h"
#include "support/play_fixture.h"
#include "support/reference_random.h"

namespace zorban {

namespace {

// The draws the patterns make, from the test's own copy of the generator.
class Lcg : public ReferenceRandom {
  public:
    using ReferenceRandom::ReferenceRandom;
    // R draws a coordinate in 10..229, S a magnitude in 0..169 and Kind a sprite kind in 0..4,
    // each taking one number from the stream.
    float R() { return static_cast<float>(Next() % 220 + 10); }
    float S() { return static_cast<float>(Next() % 170); }
    int Kind() { return Next() % 5; }
};

constexpr uint32_t kSeed = 4242;
constexpr float kPx = PlayFixture::kPlayerX, kPy = PlayFixture::kPlayerY;
constexpr float kEx = PlayFixture::kEnemyX, kEy = PlayFixture::kEnemyY;
// The fixture's player, enemy and stage time, so the expected angles and aims use the same values
// the game state holds.
constexpr float kT = PlayFixture::kStageTime;

// The cast truncates toward zero, e.g. 67.5 becomes 67 and -4.5 becomes -4.
int Trunc(double value) {
    return static_cast<int>(value);
}

// The C library's double functions of the float angle.
double Sin(float angle) {
    // The float angle is widened before calling the double function, so the expected velocities
    // carry double rounding into the truncation.
    return std::sin(static_cast<double>(angle));
}
double Cos(float angle) {
    return std::cos(static_cast<double>(angle));
}

struct Expect3D {
    float x, y, depth;
    int velX, velY, approachSpeed, kind;
};
using Shots3D = std::vector<Expect3D>;

// From (sx, sy) toward (tx, ty), covering the way while the depth falls to 0.
Expect3D Aimed3D(float sx, float sy, float tx, float ty, int speed, Lcg& g, float depth = 100) {
    // f is speed / 100 in float, and each velocity is the distance times f, truncated. The kind is
    // drawn last, after whatever the caller drew for the coordinates.
    const float f = static_cast<float>(speed) / 100.0f;
    return {sx, sy, depth, Trunc((tx - sx) * f), Trunc((ty - sy) * f), speed, g.Kind()};
}

// Starts at (120, 120) at depth 100 and draws two magnitudes, then the kind. x is scaled by sin of
// the angle and y by cos.
Expect3D Turning3D(float angle, float fx, float fy, int speed, Lcg& g) {
    const float sx = g.S();
    const float sy = g.S();
    return {120,   120,     100, Trunc(Sin(angle) * sx * fx), Trunc(Cos(angle) * sy * fy),
            speed, g.Kind()};
}

struct Case3D {
    int code;
    std::function<Shots3D(Lcg&)> expected;
};

// One code of every family, each with its own order of draws.
const std::vector<Case3D> kCases3D = {
    {2,
     [](Lcg& g) {
         // Code 2 draws the start first, then aims at the player at speed 75.
         const float sx = g.R(), sy = g.R();
         return Shots3D{Aimed3D(sx, sy, kPx, kPy, 75, g)};
     }},
    {5,
     [](Lcg& g) {
         // Code 5 shares one start; each of the five shots draws its own target, then its kind.
         const float sx = g.R(), sy = g.R();
         Shots3D shots;
         for (int i = 0; i < 5; ++i) {
             const float tx = g.R(), ty = g.R();
             shots.push_back(Aimed3D(sx, sy, tx, ty, 75, g));
         }
         return shots;
     }},
    {8,
     [](Lcg& g) {
         Shots3D shots;
         for (int i = 0; i < 5; ++i) {
             // Code 8 makes five shots with no sideways velocity that only approach, at speed 90.
             const float sx = g.R(), sy = g.R();
             shots.push_back({sx, sy, 100, 0, 0, 90, g.Kind()});
         }
         return shots;
     }},
    {11,
     [](Lcg& g) {
         // Code 11 fires from the centre toward a random point at speed 100.
         const float tx = g.R(), ty = g.R();
         return Shots3D{Aimed3D(120, 120, tx, ty, 100, g)};
     }},
    {14,
     [](Lcg& g) {
         // Code 14 aims at the player and at four points 40 px away from the player on each axis.
         const float offsets[5][2] = {{0, 0}, {-40, 0}, {40, 0}, {0, -40}, {0, 40}};
         Shots3D shots;
         for (const auto& offset : offsets) {
             const float sx = g.R(), sy = g.R();
             shots.push_back(Aimed3D(sx, sy, kPx + offset[0], kPy + offset[1], 100, g));
         }
         return shots;
     }},
    {17,
     [](Lcg& g) {
         // Code 17 draws a and b once, then fires 12 rows at y = 10, 30 .. 230 from x = b to x =
         // a. Each shot draws only its kind.
         const float a = g.R(), b = g.R();
         Shots3D shots;
         for (int i = 0; i < 12; ++i)
             shots.push_back(Aimed3D(b, 20 * i + 10, a, 20 * i + 10, 75, g));
         return shots;
     }},
    {20,
     [](Lcg& g) {
         // Code 20 is code 17 turned on its side: columns from y = b to y = a.
         const float a = g.R(), b = g.R();
         Shots3D shots;
         for (int i = 0; i < 12; ++i)
             shots.push_back(Aimed3D(20 * i + 10, b, 20 * i + 10, a, 75, g));
         return shots;
     }},
    {23, [](Lcg& g) { return Shots3D{Turning3D(kT, 0.75f, 0.5f, 75, g)}; }},
    {26, [](Lcg& g) { return Shots3D{Turning3D(2 * kT, 0.75f, 0.5f, 75, g)}; }},
    {30, [](Lcg& g) { return Shots3D{Turning3D(-kT, 1.0f, 1.0f, 100, g)}; }},
    {32,
     [](Lcg& g) {
         Shots3D shots;
         for (int i = 0; i < 4; ++i) {
             // The four shots are 0.78 rad apart, turned by 2T. Each one draws both magnitudes
             // before its kind.
             const float angle = 0.78f * i + 2 * kT;
             const float sx = g.S(), sy = g.S();
             shots.push_back({120, 120, 100, Trunc(sx * Sin(angle) * 0.75f),
                              Trunc(sy * Cos(angle) * 0.75f), 75, g.Kind()});
         }
         return shots;
     }},
    {35,
     [](Lcg& g) {
         // Code 35 fires from the centre at a 3 x 3 grid of targets 30 px apart, starting at the
         // drawn corner.
         const float cx = g.Next() % 220 - 30, cy = g.Next() % 220 - 30;
         Shots3D shots;
         for (int i = 0; i < 3; ++i)
             for (int j = 0; j < 3; ++j)
                 shots.push_back(Aimed3D(120, 120, cx + 30 * i, cy + 30 * j, 75, g));
         return shots;
     }},
    {38,
     [](Lcg& g) {
         Shots3D shots;
         for (int i = 0; i < 3; ++i) {
             const float sx = g.R(), sy = g.R();
             // The target lies up to 50 px before and 49 px after the player on each axis, drawn
             // after the start.
             const float tx = kPx + static_cast<float>(g.Next() % 100) - 50;
             const float ty = kPy + static_cast<float>(g.Next() % 100) - 50;
             shots.push_back(Aimed3D(sx, sy, tx, ty, 90, g));
         }
         return shots;
     }},
    {41,
     [](Lcg& g) {
         const float sx = g.R(), sy = g.R();
         // Code 41 is one slow shot at speed 16 that starts at depth 30 instead of 100.
         return Shots3D{Aimed3D(sx, sy, kPx, kPy, 16, g, 30)};
     }},
    {44,
     [](Lcg& g) {
         // Code 44 is the 4 x 4 version of the grid in code 35, with a different corner range.
         const float cx = g.Next() % 160 - 10, cy = g.Next() % 160 - 10;
         Shots3D shots;
         for (int i = 0; i < 4; ++i)
             for (int j = 0; j < 4; ++j)
                 shots.push_back(Aimed3D(120, 120, cx + 30 * i, cy + 30 * j, 75, g));
         return shots;
     }},
    {47,
     [](Lcg& g) {
         Shots3D shots;
         for (int i = 0; i < 5; ++i) {
             // Code 47 fires five shots from the centre at points on a 40 px circle around the
             // player, 0.55 rad apart. Only the kinds are drawn.
             const float angle = 0.55f * i + 2 * kT;
             shots.push_back({120, 120, 100, Trunc((kPx + 40 * Sin(angle) - 120) * 0.75f),
                              Trunc((kPy + 40 * Cos(angle) - 120) * 0.75f), 75, g.Kind()});
         }
         return shots;
     }},
};

struct Expect2D {
    float x, y;
    int velX, velY, kind;
};
using Shots2D = std::vector<Expect2D>;

// A shot from the enemy toward (tx, ty); `kind` was drawn before the aim.
Expect2D Aimed2D(int kind, float tx, float ty, int speed, Lcg& g) {
    const float dx = tx - kEx, dy = ty - kEy;
    // The distance is taken in double. If it truncates below 5, the shot drifts with two drawn
    // velocities, x first. Otherwise the unit direction is scaled by speed, e.g. offset (3, 4) at
    // speed 100 gives d = 5 and velocity (60, 80).
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (Trunc(d) < 5) {
        const int vx = g.Next() % 110 - 50;
        return {kEx, kEy, vx, g.Next() % 110 - 50, kind};
    }
    return {kEx, kEy, Trunc(speed * dx / d), Trunc(speed * dy / d), kind};
}

Expect2D Toward2D(float angle, float speed, Lcg& g) {
    // x follows the sine and y the cosine of the angle, and the kind is the only draw.
    return {kEx, kEy, Trunc(Sin(angle) * speed), Trunc(Cos(angle) * speed), g.Kind()};
}

Shots2D AimedFan(int count, int speed, int spread, Lcg& g) {
    Shots2D shots;
    for (int i = 0; i < count; ++i) {
        const int kind = g.Kind();
        Expect2D shot = Aimed2D(kind, kPx, kPy, speed, g);
        // Only x is spread, around the middle shot: 3 shots at 60 get -60, 0 and +60.
        shot.velX += (i - count / 2) * spread;
        shots.push_back(shot);
    }
    return shots;
}

Shots2D CrossOfFour(float angle, float s, Lcg& g) {
    // Two shots go in opposite directions along the angle and two at a quarter turn (1.57 rad) to
    // either side, each drawing its own kind.
    return Shots2D{Toward2D(angle, s, g), Toward2D(angle, -s, g), Toward2D(angle + 1.57f, s, g),
                   Toward2D(angle - 1.57f, s, g)};
}

struct Case2D {
    int code;
    std::function<Shots2D(Lcg&)> expected;
};

const std::vector<Case2D> kCases2D = {
    {51, [](Lcg& g) { return AimedFan(1, 120, 0, g); }},
    {54, [](Lcg& g) { return AimedFan(3, 120, 60, g); }},
    {58, [](Lcg& g) { return AimedFan(5, 180, 90, g); }},
    {60,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 0; i < 5; ++i) {
             const int kind = g.Kind();
             // Code 60 draws y before x for each random target.
             const float ry = g.Next() % 240, rx = g.Next() % 240;
             shots.push_back(Aimed2D(kind, rx, ry, 120, g));
         }
         return shots;
     }},
    {63,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 1; i <= 7; ++i) {
             const int kind = g.Kind();
             // Code 63 aims seven shots at the player with speeds 23, 46 .. 161.
             shots.push_back(Aimed2D(kind, kPx, kPy, 23 * i, g));
         }
         return shots;
     }},
    {66,
     [](Lcg& g) {
         // Code 66 makes two shots in opposite directions at angle 3T, the first of them drawing
         // its kind first.
         const Expect2D first = Toward2D(3 * kT, 120, g);
         return Shots2D{first, Toward2D(3 * kT, -120, g)};
     }},
    {69,
     [](Lcg& g) {
         const Expect2D first = Toward2D(-(3 * kT), 120, g);
         return Shots2D{first, Toward2D(-(3 * kT), -120, g)};
     }},
    {72, [](Lcg& g) { return CrossOfFour(2 * kT, 120, g); }},
    {76, [](Lcg& g) { return CrossOfFour(4 * kT, 180, g); }},
    {78, [](Lcg& g) { return AimedFan(7, 100, 20, g); }},
    {81,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 0; i < 10; ++i) {
             const int kind = g.Kind();
             const int speed = g.Next() % 100 + 50;
             // Code 81 draws, for each shot, its kind, a speed in 50..149, then the y offset
             // before the x offset.
             const float oy = g.Next() % 120 - 60, ox = g.Next() % 120 - 60;
             shots.push_back(Aimed2D(kind, kPx + ox, kPy + oy, speed, g));
         }
         return shots;
     }},
    {84,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 0; i < 5; ++i)
             shots.push_back(Toward2D(0.1f * i + 5 * kT, 120, g));
         return shots;
     }},
    {88,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 0; i < 5; ++i)
             shots.push_back(Toward2D(0.1f * i + 10 * kT, 180, g));
         return shots;
     }},
    {90,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 0; i < 10; ++i)
             shots.push_back({kEx, kEy, 0, 80 + 8 * i, g.Kind()});
         return shots;
     }},
    {93,
     [](Lcg& g) {
         Shots2D shots;
         // Codes 93 and 94 make full rings: 8 shots 0.785 rad apart, or 16 shots 0.393 rad apart.
         for (int i = 0; i < 8; ++i)
             shots.push_back(Toward2D(0.785f * i + kT, 180, g));
         return shots;
     }},
    {94,
     [](Lcg& g) {
         Shots2D shots;
         for (int i = 0; i < 16; ++i)
             shots.push_back(Toward2D(0.393f * i + kT, 90, g));
         return shots;
     }},
};

using ShotPatterns = PlayFixture;

TEST_F(ShotPatterns, Every3DFamilyDrawsItsRandomNumbersInOrder) {
    for (const Case3D& c : kCases3D) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // With the cursor at 0 the first shot lands in slot 1, and the cursor ends on the last
        // slot written, so it equals the number of shots.
        game.shot3DCursor = 0;
        SeedRandom(kSeed);
        Lcg g(kSeed);
        const Shots3D expected = c.expected(g);
        SpawnShot3DPattern(c.code);
        ASSERT_EQ(game.shot3DCursor, static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("shot " + std::to_string(i));
            const Shot3D& shot = game.shots3D[i + 1];
            EXPECT_EQ(shot.x, expected[i].x);
            EXPECT_EQ(shot.y, expected[i].y);
            EXPECT_EQ(shot.depth, expected[i].depth);
            EXPECT_EQ(shot.velX, expected[i].velX);
            EXPECT_EQ(shot.velY, expected[i].velY);
            EXPECT_EQ(shot.approachSpeed, expected[i].approachSpeed);
            EXPECT_EQ(shot.kind, expected[i].kind);
            EXPECT_EQ(shot.active, 1);
        }
        // One more number from each generator must match. Had the spawn drawn more or fewer
        // numbers, the two streams would be out of step.
        EXPECT_EQ(Rnd(), g.Next()) << "a different number of draws";
    }
}

TEST_F(ShotPatterns, Every2DFamilyDrawsItsRandomNumbersInOrder) {
    for (const Case2D& c : kCases2D) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        game.shot2DCursor = 0;
        SeedRandom(kSeed);
        Lcg g(kSeed);
        const Shots2D expected = c.expected(g);
        SpawnShot2DPattern(c.code);
        ASSERT_EQ(game.shot2DCursor, static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("shot " + std::to_string(i));
            const Shot2D& shot = game.shots2D[i + 1];
            EXPECT_EQ(shot.x, expected[i].x);
            EXPECT_EQ(shot.y, expected[i].y);
            EXPECT_EQ(shot.velX, expected[i].velX);
            EXPECT_EQ(shot.velY, expected[i].velY);
            EXPECT_EQ(shot.kind, expected[i].kind);
            EXPECT_EQ(shot.active, 1);
        }
        EXPECT_EQ(Rnd(), g.Next()) << "a different number of draws";
    }
}

// Seed 12050 makes the first two coordinates 30 and 50.
TEST_F(ShotPatterns, AimedShotFromThirtyFiftyAtThePlayer) {
    game.playerX = 120;
    // The shot goes from (30, 50) toward (120, 200) at 0.75: 90 x 0.75 = 67.5 gives 67, and 150 x
    // 0.75 = 112.5 gives 112.
    game.playerY = 200;
    SeedRandom(12050);
    SpawnShot3DPattern(2);
    const Shot3D& shot = game.shots3D[1];
    EXPECT_EQ(shot.x, 30);
    EXPECT_EQ(shot.y, 50);
    EXPECT_EQ(shot.velX, 67);
    EXPECT_EQ(shot.velY, 112);
    EXPECT_EQ(shot.approachSpeed, 75);
    EXPECT_EQ(shot.depth, 100);
}

// At this stage time sin(3T) x 120 is 119.99999998 in double but exactly 120 in float.
TEST_F(ShotPatterns, VelocityIsTruncatedFromDouble) {
    // 3 x 2.618 = 7.854. The negated speed of the second shot truncates toward zero to -119.
    game.stageTime = 2.618f;
    game.shot2DCursor = 0;
    SpawnShot2DPattern(66);
    EXPECT_EQ(game.shots2D[1].velX, 119);
    EXPECT_EQ(game.shots2D[2].velX, -119);
}

TEST_F(ShotPatterns, AimFallsBackToARandomDriftWithinFivePixels) {
    struct Case {
        float dx, dy;
        bool drift;
    };
    const Case cases[] = {
        {0, 0, true}, {2.9f, 3.9f, true}, {-4.9f, 0, true}, {3, 4, false}, {0, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        // Offsets (2.9, 3.9) and (-4.9, 0) truncate below 5 and drift; (3, 4) and (0, -5) are
        // exactly 5 and aim.
        SeedRandom(kSeed);
        Lcg g(kSeed);
        game.shots2D[7] = Shot2D{kEx, kEy, 0, 0, 0, 1};
        AimShot2D(kEx + c.dx, kEy + c.dy, 7, 100);
        if (c.drift) {
            const int vx = g.Next() % 110 - 50;
            EXPECT_EQ(game.shots2D[7].velX, vx);
            EXPECT_EQ(game.shots2D[7].velY, g.Next() % 110 - 50);
        } else {
            EXPECT_EQ(game.shots2D[7].velX, Trunc(100 * c.dx / 5));
            EXPECT_EQ(game.shots2D[7].velY, Trunc(100 * c.dy / 5));
        }
        // A drift uses exactly two draws and an aim uses none.
        EXPECT_EQ(Rnd(), g.Next());
    }
}

// Commands that fire nothing still move the enemy's pose on; 49 and 99 clear their tables.
TEST_F(ShotPatterns, CommandsWithoutShots) {
    struct Case {
        int code;
        bool threeD;
    };
    // None of these may draw, advance a cursor or keep the pose. Only 49 empties the 3D table and
    // only 99 the 2D table.
    const Case cases[] = {{0, true},   {-1, true},   {49, true},
                          {99, false}, {101, false}, {255, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        for (Shot3D& shot : game.shots3D)
            shot.active = 1;
        for (Shot2D& shot : game.shots2D)
            shot.active = 1;
        game.shot2DCursor = game.shot3DCursor = 0;
        game.enemyAnimFrame = 3;
        SeedRandom(kSeed);
        if (c.threeD)
            SpawnShot3DPattern(c.code);
        else
            SpawnShot2DPattern(c.code);
        EXPECT_EQ(game.enemyAnimFrame, 0);
        EXPECT_EQ(game.shot2DCursor + game.shot3DCursor, 0);
        EXPECT_EQ(Rnd(), Lcg(kSeed).Next());
        int live3D = 0, live2D = 0;
        for (const Shot3D& shot : game.shots3D)
            live3D += shot.active;
        for (const Shot2D& shot : game.shots2D)
            live2D += shot.active;
        EXPECT_EQ(live3D, c.code == 49 ? 0 : kShot3DCount);
        EXPECT_EQ(live2D, c.code == 99 ? 0 : kShot2DCount);
    }
}

// Commands 96 .. 98 scale, 100 (the bomb) reverses: only live 2D shots, never 3D shots.
TEST_F(ShotPatterns, CommandsOnLiveShots) {
    struct Case {
        std::vector<int> codes;
        int velX, velY;
        int expectedX, expectedY;
    };
    const Case cases[] = {
        {{96}, -5, 7, -2, 3},    {{96, 96}, -5, 7, -1, 1},       {{97}, 7, -3, 10, -4},
        {{98}, 9, -25, 0, -2},   {{98}, 10, 30, 1, 3},           {{100}, 3, -4, -3, 4},
        {{98, 100}, 9, 0, 0, 0}, {{100, 100}, 60, -59, 60, -59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "velocity " << c.velX << ", " << c.velY);
        game.shots2D[3] = Shot2D{50, 50, c.velX, c.velY, 0, 1};
        // Slot 4 holds the same velocity but is free, and must keep it.
        game.shots2D[4] = Shot2D{50, 50, c.velX, c.velY, 0, 0};
        game.shots3D[3] = Shot3D{50, 50, 80, c.velX, c.velY, 50, 0, 1};
        for (int code : c.codes)
            SpawnShot2DPattern(code);
        EXPECT_EQ(game.shots2D[3].velX, c.expectedX);
        EXPECT_EQ(game.shots2D[3].velY, c.expectedY);
        EXPECT_EQ(game.shots2D[3].active, 1);
        EXPECT_EQ(game.shots2D[4].velX, c.velX) << "a free slot is left alone";
        EXPECT_EQ(game.shots3D[3].velX, c.velX) << "3D shots are left alone";
        EXPECT_EQ(game.shots3D[3].velY, c.velY);
    }
}

// The rings take the slot after the last one handed out, live or not: the newest shot
// overwrites the oldest.
TEST_F(ShotPatterns, RingsOverwriteTheOldestShot) {
    // enemyX tags which spawn wrote slot 1.
    game.enemyX = 11;
    SpawnShot2DPattern(50);
    EXPECT_EQ(game.shots2D[1].x, 11);
    game.enemyX = 22;
    for (int i = 0; i < kShot2DCount - 1; ++i)
        SpawnShot2DPattern(50);
    // After kShot2DCount spawns the cursor has wrapped, so the last spawn went to slot 0 and slot
    // 1 still holds the first.
    EXPECT_EQ(game.shot2DCursor, 0);
    EXPECT_EQ(game.shots2D[1].x, 11);
    game.enemyX = 33;
    SpawnShot2DPattern(50);
    EXPECT_EQ(game.shot2DCursor, 1);
    EXPECT_EQ(game.shots2D[1].x, 33);

    SeedRandom(kSeed);
    // Code 11 makes one shot per call, so kShot3DCount calls wrap the 3D cursor in the same way.
    for (int i = 0; i < kShot3DCount; ++i)
        SpawnShot3DPattern(11);
    EXPECT_EQ(game.shot3DCursor, 0);
    game.shots3D[1].x = -1;  // marks the first shot
    SpawnShot3DPattern(11);
    EXPECT_EQ(game.shot3DCursor, 1);
    EXPECT_EQ(game.shots3D[1].x, 120);
    EXPECT_EQ(game.shots3D[1].active, 1);
}

// The game's sounds on the dummy audio device, so that a test can tell which one plays.
class ShotSounds : public PlayFixture {
  protected:
    void SetUp() override {
        // Sound is brought up for real, and one sample is loaded into all three handles, so only
        // the handle that was played shows as playing.
        Options().headless = false;
        ASSERT_EQ(elSound::Init(), 1);
        data_.Write("data/long.wav", MakeWav(5000));
        for (int32_t* sound : {&h3dSnd, &h2dSnd, &bombSnd})
            *sound = elSound::LoadObject("./data/long.wav", 1);
    }
    static std::string Heard() {
        // Names the playing handles in a fixed order with trailing spaces, matching the expected
        // strings.
        std::string heard;
        if (elSound::CopyPlaying(h3dSnd, 0)) heard += "h3d ";
        if (elSound::CopyPlaying(h2dSnd, 0)) heard += "h2d ";
        if (elSound::CopyPlaying(bombSnd, 0)) heard += "bomb ";
        return heard;
    }
};

// Patterns 1 .. 48 and 2D commands below 96 are heard; pauses, clears, the commands on all
// shots and the bomb are silent. A shot that hits a living player plays the hit.
TEST_F(ShotSounds, WhichCommandsAndHitsAreHeard) {
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* heard;
    };
    auto threeD = [](int code) { return [code] { SpawnShot3DPattern(code); }; };
    auto twoD = [](int code) { return [code] { SpawnShot2DPattern(code); }; };
    // Puts a shot exactly on the player; a hitTimer of 0 counts as alive, and the hit plays the
    // bomb sound.
    auto hit2D = [](float hitTimer) {
        return [hitTimer] {
            game.hitTimer = hitTimer;
            game.shots2D[0] = Shot2D{kPx, kPy, 0, 0, 0, 1};
            RunMoveScript();
        };
    };
    auto hit3D = [](float hitTimer) {
        return [hitTimer] {
            game.hitTimer = hitTimer;
            game.shots3D[0] = Shot3D{kPx, kPy, 5, 0, 0, 0, 0, 1};
            RunAttackScript();
        };
    };
    const Case cases[] = {
        {"3D 0", threeD(0), ""},       {"3D 1", threeD(1), "h3d "},
        {"3D 48", threeD(48), "h3d "}, {"3D 49", threeD(49), ""},
        {"3D -1", threeD(-1), ""},     {"2D 50", twoD(50), "h2d "},
        {"2D 95", twoD(95), "h2d "},   {"2D 96", twoD(96), ""},
        {"2D 99", twoD(99), ""},       {"bomb", twoD(100), ""},
        {"2D 101", twoD(101), ""},     {"2D hit", hit2D(0), "bomb "},
        {"3D hit", hit3D(0), "bomb "}, {"hit while exploding", hit2D(0.5f), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops every sound and empties both tables before each case, so only this case's action
        // can be heard and no shot left over from the case before can hit.
        for (int32_t sound : {h3dSnd, h2dSnd, bombSnd})
            elSound::Stop(sound, -1);
        for (Shot2D& shot : game.shots2D)
            shot.active = 0;
        for (Shot3D& shot : game.shots3D)
            shot.active = 0;
        c.action();
        EXPECT_EQ(Heard(), c.heard);
    }
}

}  // namespace

}  // namespace zorban
