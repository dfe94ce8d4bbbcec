#include <cmath>
#include <cstdlib>

#include "base/random.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/shot_patterns.h"
#include "shots/shot_support.h"

namespace zorban {

// Codes 50 .. 91 come in families of three (50..52, 53..55, ...) whose members differ in
// speed; 92..95 are two pairs of rings. Every shot is made by SpawnShot2D (which draws its
// kind first) and then given its velocity, so the random numbers of a volley come in a
// fixed order: replays depend on it.

namespace {

enum Family {
    kAimed,            // 50..52
    kFan3,             // 53..55
    kFan5,             // 56..58
    kRandomPoints,     // 59..61
    kLine,             // 62..64
    kPairTurning,      // 65..67
    kPairTurningBack,  // 68..70
    kCrossSlow,        // 71..73
    kCrossFast,        // 74..76
    kFan7,             // 77..79
    kScatter,          // 80..82
    kTightFanSlow,     // 83..85
    kTightFanFast,     // 86..88
    kRain,             // 89..91
};

Shot2D& Newest() {
    return game.shots2D[game.shot2DCursor];
}

void AimAtPlayer(int32_t speed) {
    AimShot2D(game.playerX, game.playerY, game.shot2DCursor, speed);
}

// One shot in direction `angle` at `speed` px/s.
void FireToward(float angle, float speed) {
    SpawnShot2D();
    Newest().velX = Trunc(DirectionX(angle) * speed);
    Newest().velY = Trunc(DirectionY(angle) * speed);
}

// `count` aimed shots, pushed sideways by `spread` px/s per place from the middle one.
void FireAimedFan(int count, int32_t speed, int32_t spread) {
    for (int i = 0; i < count; ++i) {
        SpawnShot2D();
        AimAtPlayer(speed);
        Newest().velX += (i - count / 2) * spread;
    }
}

// The shot (sin A, cos A) x s, its opposite, and, with `sideways`, the two at right angles.
void FireCross(float angle, float speed, bool sideways) {
    FireToward(angle, speed);
    FireToward(angle, -speed);
    if (!sideways) return;
    FireToward(angle + 1.57f, speed);
    FireToward(angle - 1.57f, speed);
}

void FireVolley(Family family, int step) {
    const float time = game.stageTime;
    const int32_t speed = 60 * (step + 1);  // 60, 120, 180: the common speeds
    switch (family) {
        case kAimed:
            FireAimedFan(1, speed, 0);
            break;
        case kFan3:
            FireAimedFan(3, speed, 30 * (step + 1));
            break;
        case kFan5:
            FireAimedFan(5, speed, 30 * (step + 1));
            break;
        case kRandomPoints:
            for (int i = 0; i < 5; ++i) {
                SpawnShot2D();
                const int32_t ry = Rnd() % 240;  // y before x
                const int32_t rx = Rnd() % 240;
                AimShot2D(static_cast<float>(rx), static_cast<float>(ry), game.shot2DCursor, speed);
            }
            break;
        case kLine: {
            constexpr int32_t kSpeedSteps[3] = {15, 23, 30};
            for (int i = 1; i <= 7; ++i) {
                SpawnShot2D();
                AimAtPlayer(kSpeedSteps[step] * i);
            }
            break;
        }
        case kPairTurning:
            FireCross(3.0f * time, static_cast<float>(speed), false);
            break;
        case kPairTurningBack:
            FireCross(-(3.0f * time), static_cast<float>(speed), false);
            break;
        case kCrossSlow:
            FireCross(2.0f * time, static_cast<float>(speed), true);
            break;
        case kCrossFast:
            FireCross(4.0f * time, static_cast<float>(speed), true);
            break;
        case kFan7:
            FireAimedFan(7, 50 * (step + 1), 10 * (step + 1));
            break;
        case kScatter: {
            const int32_t speedRange = 50 * (step + 1);
            for (int i = 0; i < 10; ++i) {
                SpawnShot2D();
                const int32_t shotSpeed = Rnd() % speedRange + 50;
                const int32_t offsetY = Rnd() % 120 - 60;  // y before x
                const int32_t offsetX = Rnd() % 120 - 60;
                AimShot2D(game.playerX + static_cast<float>(offsetX),
                          game.playerY + static_cast<float>(offsetY), game.shot2DCursor, shotSpeed);
            }
            break;
        }
        case kTightFanSlow:
        case kTightFanFast: {
            const float turnRate = (family == kTightFanSlow) ? 5.0f : 10.0f;
            for (int i = 0; i < 5; ++i)
                FireToward(0.1f * static_cast<float>(i) + turnRate * time,
                           static_cast<float>(speed));
            break;
        }
        case kRain: {
            const int32_t base = 60 + 20 * step;  // 60, 80, 100; each shot 10 % faster
            for (int i = 0; i < 10; ++i) {
                SpawnShot2D();
                Newest().velX = 0;
                Newest().velY = base + base / 10 * i;
            }
            break;
        }
    }
}

// Codes 92 .. 95: 8 or 16 shots spread evenly round the enemy, turning with the stage time.
void FireRing(int count, float spacing, float speed) {
    for (int i = 0; i < count; ++i)
        FireToward(spacing * static_cast<float>(i) + game.stageTime, speed);
}

// Codes 96 .. 98 scale every live shot's velocity, 100 (also the bomb) reverses it.
void ScaleLiveShots(float factor) {
    for (Shot2D& shot : game.shots2D) {
        if (shot.active != 1) continue;
        shot.velX = Trunc(static_cast<float>(shot.velX) * factor);
        shot.velY = Trunc(static_cast<float>(shot.velY) * factor);
    }
}

void ReverseLiveShots() {
    for (Shot2D& shot : game.shots2D) {
        if (shot.active != 1) continue;
        shot.velX = -shot.velX;
        shot.velY = -shot.velY;
    }
}

void ClearShots() {
    for (Shot2D& shot : game.shots2D)
        shot.active = 0;
}

}  // namespace

void SpawnShot2D() {
    NextShot2DSlot();
    Shot2D& shot = Newest();
    shot.x = game.enemyX;
    shot.y = game.enemyY;
    shot.active = 1;
    shot.kind = Rnd() % 5;
}

void AimShot2D(float targetX, float targetY, int32_t slot, int32_t speed) {
    Shot2D& shot = game.shots2D[slot];
    const float dx = targetX - shot.x;
    const float dy = targetY - shot.y;
    const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (std::abs(Trunc(distance)) < 5) {  // too close to aim: a random drift
        shot.velX = Rnd() % 110 - 50;
        shot.velY = Rnd() % 110 - 50;
    } else {
        shot.velX = Trunc(static_cast<float>(speed) * dx / distance);
        shot.velY = Trunc(static_cast<float>(speed) * dy / distance);
    }
}

void SpawnShot2DPattern(int32_t code) {
    AdvanceEnemyPose();
    if (code < 96) elSound::Play(h2dSnd, -1);
    if (code >= 50 && code <= 91) {
        FireVolley(static_cast<Family>((code - 50) / 3), (code - 50) % 3);
    } else if (code == 92 || code == 93) {
        FireRing(8, 0.785f, 90.0f * static_cast<float>(code - 91));
    } else if (code == 94 || code == 95) {
        FireRing(16, 0.393f, 90.0f * static_cast<float>(code - 93));
    } else if (code == 96) {
        ScaleLiveShots(0.5f);
    } else if (code == 97) {
        ScaleLiveShots(1.5f);
    } else if (code == 98) {
        ScaleLiveShots(0.1f);
    } else if (code == 99) {
        ClearShots();
    } else if (code == 100) {
        ReverseLiveShots();
    }
}

}  // namespace zorban
