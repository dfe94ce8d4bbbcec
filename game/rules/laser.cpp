#include "rules/laser.h"

#include "base/conversions.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "rules/sheets.h"

namespace zorban {

namespace {

constexpr float kLaserDuration = 41;  // units; falls by 20 per second
constexpr float kHalfWidth = 50;      // shots within this distance of the player's x burn

// Combo step of a shot destroyed by the laser, by mode (MASTER, STANDARD, KIDS) and
// character; 3D shots reward the characters the other way round.
constexpr uint32_t kComboSteps2D[3][3] = {{12, 24, 36}, {8, 16, 24}, {6, 12, 18}};
constexpr uint32_t kComboSteps3D[3][3] = {{36, 24, 12}, {24, 16, 8}, {18, 12, 6}};
constexpr int32_t kDamage2D = 3;
constexpr int32_t kDamage3D = 6;

void Fire() {
    const bool fireInput = elInput::KeyDown(elInput::vk::X) || elInput::Button(0, 2) != 0;
    if (!fireInput || game.laserTime > 0 || game.laserStock <= 0 || game.hitTimer > 0) return;
    elSound::Play(lazerSnd, -1);
    --game.laserStock;
    game.shotWait += 1.0f;  // the volleys pause for a second
    game.laserTime = kLaserDuration;
}

void DrawIcons() {
    for (int32_t i = 0; i < game.laserStock; ++i)
        DrawRegion(spriteSheetObj, sheet::kLaserStockIcon, 45, 15 * i + 5);
    for (int32_t i = 0; i < game.bombs; ++i)
        DrawRegion(spriteSheetObj, sheet::kBombIcon, 255, 15 * i + 5);
}

bool InBeam(float x) {
    return game.playerX - kHalfWidth < x && x < game.playerX + kHalfWidth;
}

// 2^(trunc(x + y) mod 18) points: the remainder keeps the sign, and a power of 0 or below
// counts as 1.
uint32_t PositionBonus(float x, float y) {
    const int32_t exponent = static_cast<int32_t>(x + y) % 18;
    return static_cast<uint32_t>(IntPower(2, exponent));
}

// Unlike a player shot's hit, the laser raises the combo before adding it to the score.
void Destroy(float x, float y, int32_t& active, uint32_t comboStep, int32_t damage) {
    AddToScore(PositionBonus(x, y));
    active = 0;
    game.combo += comboStep;
    AddToScore(game.combo);
    game.enemyHp -= damage;
    NextSparkSlot();
    Spark& spark = game.sparks[game.sparkCursor];
    spark.x = static_cast<int32_t>(x + 30);
    spark.y = static_cast<int32_t>(y - 10);
    spark.active = 1;
    spark.frame = 0;
}

void Burn() {
    game.laserTime -= 20 * game.frameDelta;
    game.comboGauge = 240;
    const int32_t beamX = static_cast<int32_t>(game.playerX);
    for (int32_t i = 0; i < 12; ++i)
        DrawRegion(spriteSheetObj, sheet::kLaserSegment, beamX, 20 * i);

    uint32_t destroyed = 0;
    for (Shot2D& shot : game.shots2D) {
        if (shot.active != 1 || !InBeam(shot.x)) continue;
        Destroy(shot.x, shot.y, shot.active, kComboSteps2D[ModeRow(game.gameMode)][game.character],
                kDamage2D);
        ++destroyed;
    }
    for (Shot3D& shot : game.shots3D) {
        if (shot.active != 1 || !InBeam(shot.x)) continue;
        Destroy(shot.x, shot.y, shot.active, kComboSteps3D[ModeRow(game.gameMode)][game.character],
                kDamage3D);
        ++destroyed;
    }
    AddToScore(1000ull * destroyed * destroyed);
    game.combo += destroyed * destroyed;
}

}  // namespace

void UpdateLaser() {
    Fire();
    DrawIcons();
    if (game.laserTime > 0) Burn();
}

}  // namespace zorban
