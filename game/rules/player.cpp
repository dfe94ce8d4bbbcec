#include "rules/player.h"

#include "engine/el_draw.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "rules/sheets.h"
#include "rules/stage.h"

namespace zorban {

namespace {

struct ShotStart {
    int32_t velX, velY;
};

struct Character {
    int32_t speed;         // px per second
    float volleyInterval;  // seconds
    int32_t hpPerHit;      // enemy hit points taken by one shot
    int32_t shotCount;
    ShotStart volley[8];  // up shots (velY < 0) first, in ring order
};

constexpr Character kCharacters[3] = {
    {130, 0.1111f, 9, 4, {{0, -300}, {75, -300}, {-75, -300}, {0, 300}}},
    {115,
     0.1667f,
     8,
     6,
     {{120, -300}, {-120, -300}, {45, -300}, {-45, -300}, {75, 300}, {-75, 300}}},
    {100,
     0.2222f,
     7,
     8,
     {{0, -300},
      {75, -300},
      {-75, -300},
      {150, -300},
      {-150, -300},
      {0, 300},
      {75, 300},
      {-75, 300}}},
};

constexpr float kSlowSpeed = 60;  // px per second while Z or joystick button 1 is held
constexpr float kComboGaugeFull = 240;

// Combo step of a player shot's hit, by mode (MASTER, STANDARD, KIDS) and character.
constexpr uint32_t kComboSteps[3][3] = {{15, 16, 17}, {10, 11, 12}, {4, 5, 6}};

// The joystick's direction as last read (centred while it cannot be read).
int32_t joyDirX = 0, joyDirY = 0;

const Character& CurrentCharacter() {
    return kCharacters[game.character];
}

uint32_t ComboStep() {
    return kComboSteps[ModeRow(game.gameMode)][game.character];
}

// Keyboard and joystick movement add up: both together move the player twice as far.
void Move() {
    const float speed = static_cast<float>(CurrentCharacter().speed);
    const float keyStep = (elInput::KeyDown(elInput::vk::Z) ? kSlowSpeed : speed) * game.frameDelta;
    if (elInput::KeyDown(elInput::vk::Left)) game.playerX -= keyStep;
    if (elInput::KeyDown(elInput::vk::Right)) game.playerX += keyStep;
    if (elInput::KeyDown(elInput::vk::Up)) game.playerY -= keyStep;
    if (elInput::KeyDown(elInput::vk::Down)) game.playerY += keyStep;

    elInput::Direction(0, joyDirX, joyDirY);
    const float joyStep = (elInput::Button(0, 1) != 0 ? kSlowSpeed : speed) * game.frameDelta;
    if (joyDirX != 0) game.playerX += static_cast<float>(joyDirX) * joyStep;
    if (joyDirY != 0) game.playerY += static_cast<float>(joyDirY) * joyStep;

    for (float* axis : {&game.playerX, &game.playerY}) {
        if (*axis < 10) {
            *axis = 10;
        } else if (*axis > 230) {
            *axis = 230;
        }
    }
}

void Draw() {
    const int32_t x = static_cast<int32_t>(game.playerX) + 30;
    const int32_t y = static_cast<int32_t>(game.playerY) - 10;
    if (game.hitTimer <= 0) {
        DrawRegion(spriteSheetObj, sheet::PlayerWalk(game.character, game.playerAnimFrame), x, y);
        return;
    }
    DrawRegion(spriteSheetObj, sheet::Explosion(static_cast<int32_t>(game.hitTimer)), x, y);
    if (game.lives == 0) DrawRegion(spriteSheetObj, sheet::kGameOverLabel, 120, 110);
}

// The interval is added to what is left of the wait, so the volley rate holds on average
// whatever the frame rate.
void FireVolleys() {
    const Character& character = CurrentCharacter();
    game.shotWait -= game.frameDelta;
    if (game.shotWait >= 0) return;
    game.shotWait += character.volleyInterval;
    if (game.hitTimer > 0) return;
    elSound::Play(shotSnd, -1);
    for (int32_t i = 0; i < character.shotCount; ++i) {
        const ShotStart& start = character.volley[i];
        NextPlayerShotSlot();
        PlayerShot& shot = game.playerShots[game.playerShotCursor];
        shot.x = game.playerX;
        shot.y = start.velY < 0 ? game.playerY - 20 : game.playerY + 20;
        shot.velX = start.velX;
        shot.velY = start.velY;
        shot.active = 1;
    }
}

void RunDownComboGauge() {
    game.comboGauge -= 360 * game.frameDelta;
    if (game.comboGauge < 0) {
        game.comboGauge = 0;
        game.combo = 0;
    }
}

bool InsideEnemy(const PlayerShot& shot) {
    return game.enemyX - 30 < shot.x && shot.x < game.enemyX + 30 && game.enemyY - 30 < shot.y &&
           shot.y < game.enemyY + 30;
}

// A hit scores the combo so far, then raises it: n hits in a row score step x n(n-1)/2.
void HitEnemy(PlayerShot& shot) {
    NextSparkSlot();
    elSound::Play(hitSnd, -1);
    shot.active = 0;
    Spark& spark = game.sparks[game.sparkCursor];
    spark.x = static_cast<int32_t>(shot.x + 30);
    spark.y = static_cast<int32_t>(shot.y - 10);
    spark.active = 1;
    spark.frame = 0;
    AddToScore(game.combo);
    game.combo += ComboStep();
    game.enemyHp -= CurrentCharacter().hpPerHit;
    game.comboGauge = kComboGaugeFull;
}

void UpdateShots() {
    for (PlayerShot& shot : game.playerShots) {
        if (shot.active != 1) continue;
        if (InsideEnemy(shot)) HitEnemy(shot);
        shot.x += static_cast<float>(shot.velX) * game.frameDelta;
        shot.y += static_cast<float>(shot.velY) * game.frameDelta;
        if (shot.x < 0 || shot.x > 240) shot.active = 0;
        if (shot.y < -20 || shot.y > 260) shot.active = 0;
        DrawRegion(spriteSheetObj, sheet::PlayerShot(game.character),
                   static_cast<int32_t>(shot.x) + 30, static_cast<int32_t>(shot.y) - 10);
    }
}

int32_t Rgb(int32_t red, int32_t green, int32_t blue) {
    return red | green << 8 | blue << 16;
}

// A full green bar that shortens from the bottom and reddens as the combo runs out.
void DrawComboGauge() {
    const auto t = static_cast<int32_t>(game.comboGauge);
    elDraw::DrawRect(280, 0, 320, t, Rgb(255 - t, t + 15, 0), Rgb(t + 15, 0, 255 - t), 1);
    elDraw::DrawRect(280, t, 320, 240, Rgb(t + 15, t + 15, t + 15), Rgb(255 - t, 255 - t, 255 - t),
                     1);
}

}  // namespace

void UpdatePlayer() {
    Move();
    game.playerAnimFrame = (game.playerAnimFrame + 1) % 3;
    Draw();
    FireVolleys();
    RunDownComboGauge();
    UpdateShots();
    DrawComboGauge();
}

// The explosion runs 2 s of game time; then a spare life is spent, or the game is over.
// It ends at 0 as well as below: a step that lands exactly on 0 must not leave the player
// alive without the life being counted.
void UpdateHitTimer() {
    game.hitTimer -= 2 * game.frameDelta;
    if (game.hitTimer > 0) return;
    if (game.lives > 0) {
        --game.lives;
        game.hitTimer = 0;
        if (game.laserStock == 0) game.laserStock = 1;
        return;
    }
    EndGame();
}

}  // namespace zorban
