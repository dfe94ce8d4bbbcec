#include "rules/game_frame.h"

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "rules/laser.h"
#include "rules/player.h"
#include "rules/sheets.h"
#include "rules/stage.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"
#include "shots/script_file.h"
#include "shots/shot_patterns.h"

namespace zorban {

namespace {

constexpr int32_t kBombCommand = 100;

// The difficulty mode speeds the whole game up or down: every motion and timer of play
// runs on this step.
float ScaledStep(float step, int32_t gameMode) {
    switch (gameMode) {
        case modes::kMaster:
            return step * 1.5f;
        case modes::kKids:
            return step / 2;
        default:
            return step;
    }
}

// A pass shorter than the clock's resolution still moves the game on; a stall moves it
// by one bounded step only.
void ClampStep() {
    if (game.frameDelta < 0.001f) game.frameDelta = 0.005f;
    if (game.frameDelta > 0.1f) game.frameDelta = 0.1f;
}

void SkipStage() {
    CloseStageScripts();
    if (game.stageNo != game.lastStageNo) ++game.stageNo;
    StartStage();
}

// The side strips climb at 240 px/s and the centre tile sinks at 40 px/s, each repeating
// seamlessly: the picture is drawn in two pieces split at the scroll offset.
void DrawBackground() {
    game.sideScroll += game.frameDelta * 240;
    if (game.sideScroll > 240) game.sideScroll = 0;
    const int32_t s = static_cast<int32_t>(game.sideScroll);
    for (const int32_t column : {0, 180}) {
        const int32_t screenX = 40 + column;
        elDraw::DrawObject(screenX, 0, stagePictureObj, column, s, column + 60, 240);
        elDraw::DrawObject(screenX, 240 - s, stagePictureObj, column, 0, column + 60, s);
    }

    game.centreScroll -= game.frameDelta * 40;
    if (game.centreScroll < 0) game.centreScroll = 120;
    const int32_t c = static_cast<int32_t>(game.centreScroll);
    for (const int32_t top : {0, 120}) {
        elDraw::DrawObject(100, top, stagePictureObj, 60, c, 180, 120);
        elDraw::DrawObject(100, top + 120 - c, stagePictureObj, 60, 0, 180, c);
    }
}

// The small counters are signed. Only the hit points can be negative, for the one frame
// between the laser's last hit and the stage end; their cells then stay empty.
void DrawSmallCounter(int32_t value, int32_t digits, int32_t y) {
    if (value < 0) return;
    for (int32_t i = 0; i < digits; ++i)
        DrawSmallDigit(DigitAt(static_cast<uint64_t>(value), digits - 1 - i), 4 * i, y);
}

void DrawPanel() {
    for (int32_t i = 0; i < 10; ++i)
        DrawBigDigit(DigitAt(game.score, 9 - i), 0, 20 * i);
    DrawRegion(digitSheetObj, sheet::kPanelLabel, 0, 200);
    for (int32_t i = 0; i < 6; ++i)
        DrawSmallDigit(DigitAt(game.combo, 5 - i), 4 * i, 235);
    // In double precision, so that the largest step (0.1 as a float, a little above 0.1)
    // reads 9 and not 10.
    const auto frameRate = static_cast<int32_t>(1.0 / static_cast<double>(game.frameDelta));
    DrawSmallCounter(frameRate, 3, 225);
    DrawSmallCounter(game.lives, 2, 215);
    DrawSmallCounter(game.enemyHp, 5, 205);
}

void ReleaseBomb() {
    const bool bombInput = elInput::KeyDown(elInput::vk::C) || elInput::Button(0, 3) != 0;
    if (game.bombWait < 1.0f && game.bombs > 0 && bombInput) {
        game.bombWait = 3.0f;
        --game.bombs;
        SpawnShot2DPattern(kBombCommand);
    }
    if (game.bombWait > 0) game.bombWait -= game.frameDelta;
}

void KeepComboRecords() {
    if (game.comboGauge > 0) {
        game.comboEndPending = 1;
    } else if (game.comboEndPending == 1) {
        elSound::Play(xSnd, -1);
        game.comboEndPending = 0;
    }
    if (game.maxCombo < game.combo) game.maxCombo = game.combo;
}

}  // namespace

void GameFrame() {
    game.frameDelta = ScaledStep(realDelta, game.gameMode);
    if (game.score > kMaxScore) game.score = kMaxScore;
    if (elInput::KeyDown(elInput::vk::Numpad5)) SkipStage();
    ClampStep();
    game.stageTime += game.frameDelta;
    elDraw::Clear();
    DrawBackground();
    DrawPanel();
    ReleaseBomb();
    RunAttackScript();
    UpdatePlayer();
    StageEndTest();
    RunMoveScript();  // a game ended by the test has closed the move script: nothing is read
    UpdateLaser();
    if (game.hitTimer > 0) UpdateHitTimer();
    elDraw::Present();
    KeepComboRecords();
}

}  // namespace zorban
