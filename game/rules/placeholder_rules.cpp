// Placeholder bodies so that the shell links before the game rules land; the rules' own
// files replace this file.
#include "engine/el_draw.h"
#include "rules/assets.h"
#include "rules/game_frame.h"
#include "rules/game_state.h"
#include "rules/play_state_report.h"
#include "rules/scenes.h"

GameState game;
int32_t menuPictureObj, stagePictureObj, spriteSheetObj, digitSheetObj, barSheetObj;
int32_t shotSnd, hitSnd, bombSnd, h2dSnd, loopSnd, h3dSnd, xSnd, musicSnd, lazerSnd;
int32_t cursorRow, cursorLatch, acceptLatch, blinkPhase;

void GameFrame() {}
void TitleScene() {
    if (auto* back = elDraw::BackSurface()) back->Fill(platform::ToRgb565(40, 40, 120));
    elDraw::Present();
}
void ModeSelectScene() {}
void CharacterSelectScene() {}
void ResultScene() {}
std::string PlayStateReport() { return {}; }
