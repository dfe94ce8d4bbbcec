#include <array>

#include "base/random.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/shot_patterns.h"
#include "shots/shot_support.h"

namespace zorban {

// Codes 1 .. 48 come in families of three (1..3, 4..6, ..., 46..48) that differ only in
// their approach speed; the family decides where the shots start and where they head.
// Random numbers are drawn in a fixed order, because replays depend on it: for each shot
// start x, start y, target x, target y (or the two magnitudes), then kind; numbers drawn
// once per volley come before the first shot.

namespace {

struct Point {
    float x, y;
};
constexpr Point kCentre{120, 120};
constexpr float kFarDepth = 100.0f;

enum Family {
    kAimedSingle,     // 1..3
    kSpreadFromOne,   // 4..6
    kStraightOn,      // 7..9
    kFromCentre,      // 10..12
    kCross,           // 13..15
    kVerticalWall,    // 16..18
    kHorizontalWall,  // 19..21
    kTurnForward,     // 22..24
    kTurnFast,        // 25..27
    kTurnBack,        // 28..30
    kRotatingFour,    // 31..33
    kGrid3,           // 34..36
    kNearPlayer,      // 37..39
    kSlowNear,        // 40..42
    kGrid4,           // 43..45
    kArc,             // 46..48
    kFamilyCount
};

constexpr std::array<std::array<int32_t, 3>, kFamilyCount> kApproachSpeeds = {{
    {50, 75, 100},
    {50, 75, 100},
    {50, 90, 130},
    {50, 100, 150},
    {75, 100, 150},
    {50, 75, 100},
    {50, 75, 100},
    {50, 75, 100},
    {50, 75, 100},
    {50, 75, 100},
    {50, 75, 100},
    {50, 75, 100},
    {50, 90, 130},
    {10, 16, 22},
    {50, 75, 100},
    {50, 75, 100},
}};

// A coordinate 10 .. 229.
float RandomCoordinate() {
    return static_cast<float>(Rnd() % 220 + 10);
}
// x first, then y.
Point RandomPoint() {
    const float x = RandomCoordinate();
    const float y = RandomCoordinate();
    return {x, y};
}
// A magnitude 0 .. 169.
float RandomMagnitude() {
    return static_cast<float>(Rnd() % 170);
}

// One volley's common values.
struct Volley {
    int32_t approachSpeed;
    float f;  // the share of the way to the target covered per depth unit: approachSpeed / 100
    float depth = kFarDepth;
};

// Takes the next ring slot and fills it; `kind` is the last number drawn for the shot.
void PlaceShot(Point start, int32_t velX, int32_t velY, const Volley& volley) {
    NextShot3DSlot();
    Shot3D& shot = game.shots3D[game.shot3DCursor];
    shot.x = start.x;
    shot.y = start.y;
    shot.depth = volley.depth;
    shot.velX = velX;
    shot.velY = velY;
    shot.approachSpeed = volley.approachSpeed;
    shot.active = 1;
    shot.kind = Rnd() % 5;
}

// A shot whose depth falls from 100 to 0 just as it covers the way from start to target.
void PlaceAimedShot(Point start, Point target, const Volley& volley) {
    PlaceShot(start, Trunc((target.x - start.x) * volley.f), Trunc((target.y - start.y) * volley.f),
              volley);
}

Point Player() {
    return {game.playerX, game.playerY};
}

void FireFromRandomStarts(Point target, const Volley& volley) {
    const Point start = RandomPoint();
    PlaceAimedShot(start, target, volley);
}

// Codes 22 .. 30: one shot from the centre in the direction w T, with separate random
// magnitudes for x and y. The sideways share fy is 0.5 for the middle code of each
// family, not 0.75.
void FireTurningShot(Family family, int step, const Volley& volley) {
    constexpr float kTurnRates[3] = {1.0f, 2.0f, -1.0f};
    constexpr float kFy[3] = {0.5f, 0.5f, 1.0f};
    const float angle = kTurnRates[family - kTurnForward] * game.stageTime;
    const float magnitudeX = RandomMagnitude();
    const float magnitudeY = RandomMagnitude();
    PlaceShot(kCentre, Trunc(DirectionX(angle) * magnitudeX * volley.f),
              Trunc(DirectionY(angle) * magnitudeY * kFy[step]), volley);
}

void FireRotatingFour(const Volley& volley) {
    for (int i = 0; i < 4; ++i) {
        const float angle = 0.78f * static_cast<float>(i) + 2.0f * game.stageTime;
        const float magnitudeX = RandomMagnitude();
        const float magnitudeY = RandomMagnitude();
        PlaceShot(kCentre, Trunc(magnitudeX * DirectionX(angle) * volley.f),
                  Trunc(magnitudeY * DirectionY(angle) * volley.f), volley);
    }
}

// A side x side grid of targets 30 px apart whose corner is drawn once (x first).
void FireGrid(int side, int range, int offset, const Volley& volley) {
    const float cornerX = static_cast<float>(Rnd() % range - offset);
    const float cornerY = static_cast<float>(Rnd() % range - offset);
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            PlaceAimedShot(kCentre, {cornerX + 30.0f * i, cornerY + 30.0f * j}, volley);
}

void FireVolley(Family family, int step) {
    const int32_t approachSpeed = kApproachSpeeds[family][step];
    Volley volley{approachSpeed, static_cast<float>(approachSpeed) / 100.0f};
    switch (family) {
        case kAimedSingle:
            FireFromRandomStarts(Player(), volley);
            break;
        case kSpreadFromOne: {
            const Point start = RandomPoint();
            for (int i = 0; i < 5; ++i)
                PlaceAimedShot(start, RandomPoint(), volley);
            break;
        }
        case kStraightOn:
            for (int i = 0; i < 5; ++i) {
                const Point start = RandomPoint();
                PlaceAimedShot(start, start, volley);
            }
            break;
        case kFromCentre:
            PlaceAimedShot(kCentre, RandomPoint(), volley);
            break;
        case kCross: {
            constexpr Point kOffsets[5] = {{0, 0}, {-40, 0}, {40, 0}, {0, -40}, {0, 40}};
            for (const Point offset : kOffsets)
                FireFromRandomStarts({game.playerX + offset.x, game.playerY + offset.y}, volley);
            break;
        }
        case kVerticalWall:
        case kHorizontalWall: {
            const float a = RandomCoordinate();
            const float b = RandomCoordinate();
            for (int i = 0; i < 12; ++i) {
                const float along = 20.0f * i + 10.0f;
                if (family == kVerticalWall)
                    PlaceAimedShot({b, along}, {a, along}, volley);
                else
                    PlaceAimedShot({along, b}, {along, a}, volley);
            }
            break;
        }
        case kTurnForward:
        case kTurnFast:
        case kTurnBack:
            FireTurningShot(family, step, volley);
            break;
        case kRotatingFour:
            FireRotatingFour(volley);
            break;
        case kGrid3:
            FireGrid(3, 220, 30, volley);
            break;
        case kNearPlayer:
            for (int i = 0; i < 3; ++i) {
                const Point start = RandomPoint();
                // In the written order: the draw is added first, then 50 taken off.
                const float targetX = game.playerX + static_cast<float>(Rnd() % 100) - 50.0f;
                const float targetY = game.playerY + static_cast<float>(Rnd() % 100) - 50.0f;
                PlaceAimedShot(start, {targetX, targetY}, volley);
            }
            break;
        case kSlowNear:
            // Starts close (depth 30) and covers only 30 % of the way to the player.
            volley.depth = 30.0f;
            FireFromRandomStarts(Player(), volley);
            break;
        case kGrid4:
            FireGrid(4, 160, 10, volley);
            break;
        case kArc:
            for (int i = 0; i < 5; ++i) {
                const float angle = 0.55f * static_cast<float>(i) + 2.0f * game.stageTime;
                // The target comes from sin and cos, so the whole velocity stays double.
                const double targetX = game.playerX + 40.0f * DirectionX(angle);
                const double targetY = game.playerY + 40.0f * DirectionY(angle);
                PlaceShot(kCentre, Trunc((targetX - kCentre.x) * volley.f),
                          Trunc((targetY - kCentre.y) * volley.f), volley);
            }
            break;
        case kFamilyCount:
            break;
    }
}

}  // namespace

void SpawnShot3DPattern(int32_t code) {
    AdvanceEnemyPose();
    if (code > 0 && code < 49) elSound::Play(h3dSnd, -1);
    if (code >= 1 && code <= 48) {
        FireVolley(static_cast<Family>((code - 1) / 3), (code - 1) % 3);
    } else if (code == 49) {
        for (Shot3D& shot : game.shots3D)
            shot.active = 0;
    }
}

}  // namespace zorban
