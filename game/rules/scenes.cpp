#include "rules/scenes.h"

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "rules/score_log.h"
#include "rules/sheets.h"
#include "rules/stage.h"

namespace zorban {

int32_t cursorRow, cursorLatch, acceptLatch, blinkPhase;

namespace {

// The selects' joystick direction; it keeps its last value while the joystick cannot be
// read.
int32_t menuDirX = 0, menuDirY = 0;

bool EnterInput() {
    return elInput::KeyDown(elInput::vk::Enter) || elInput::Button(0, 4) != 0;
}
bool AcceptInput() {
    return elInput::KeyDown(elInput::vk::Z) || elInput::Button(0, 1) != 0;
}

// One row per press: a held up or down moves the cursor once, until every up and down
// input is released.
void MoveCursor() {
    const bool up = elInput::KeyDown(elInput::vk::Up) || menuDirY == -1;
    const bool down = elInput::KeyDown(elInput::vk::Down) || menuDirY == 1;
    if (cursorLatch == 0) {
        if (up) {
            cursorLatch = 1;
            --cursorRow;
        }
        if (down) {
            cursorLatch = 1;
            ++cursorRow;
        }
        if (cursorRow < 0) cursorRow = 0;
        if (cursorRow > 2) cursorRow = 2;
    } else if (!elInput::KeyDown(elInput::vk::Up) && !elInput::KeyDown(elInput::vk::Down) &&
               menuDirY == 0) {
        cursorLatch = 0;
    }
}

// The frame both selects share: the screen picture, the blinking bar over the cursor's
// row, and the cursor's movement.
void MenuFrame() {
    elDraw::Clear();
    elDraw::DrawObject(0, 0, menuPictureObj, 0, 0, 320, 240);
    blinkPhase = (blinkPhase + 1) % 2;
    DrawRegion(barSheetObj, sheet::HighlightBar(blinkPhase), 0, 80 * cursorRow);
    elInput::Direction(0, menuDirX, menuDirY);
    MoveCursor();
    elDraw::Present();
}

}  // namespace

void TitleScene() {
    elDraw::Clear();
    elDraw::DrawObject(40, 0, menuPictureObj, 0, 0, 240, 240);
    elDraw::Present();
    if (!EnterInput()) return;
    elDraw::SwapObject("./data/selemode.bmp", menuPictureObj);
    NewGame();
    cursorRow = 1;
    scene = scenes::kModeSelect;
    cursorLatch = 0;
    elSound::Loop(loopSnd, -1);
}

void ModeSelectScene() {
    MenuFrame();
    if (!AcceptInput()) return;
    game.gameMode = 2 - cursorRow;  // rows top to bottom: KIDS, STANDARD, MASTER
    cursorRow = 1;
    elDraw::SwapObject("./data/opening.bmp", menuPictureObj);
    scene = scenes::kCharacterSelect;
    acceptLatch = 1;
}

// The press that chose the mode cannot also choose the character: the accept input must
// be released first.
void CharacterSelectScene() {
    MenuFrame();
    const bool accept = AcceptInput();
    if (accept && acceptLatch == 0) {
        game.character = cursorRow;
        StartStage();
        // A stage that could not be set up has already ended the game.
        if (!GameEnded()) {
            scene = scenes::kGame;
            elSound::Stop(loopSnd, -1);
        }
    }
    if (!accept && acceptLatch == 1) acceptLatch = 0;
}

void ResultScene() {
    elDraw::Clear();
    // Eight columns of the score as twelve digits, top to bottom.
    for (int32_t column = 0; column < 8; ++column)
        for (int32_t row = 0; row < 12; ++row)
            DrawBigDigit(DigitAt(game.score, 11 - row), 40 * column, 20 * row);
    DrawRegion(spriteSheetObj, sheet::kResultLabel, 120, 110);
    elDraw::Present();
    if (!EnterInput()) return;
    AppendScoreRecord(game);
    elDraw::SwapObject("./data/start.bmp", menuPictureObj);
    scene = scenes::kTitle;
    elSound::Stop(loopSnd, -1);
}

}  // namespace zorban
