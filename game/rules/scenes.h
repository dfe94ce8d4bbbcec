#pragma once

#include <cstdint>

namespace zorban {

// The title, mode select, character select and result screens.
void TitleScene();
void ModeSelectScene();
void CharacterSelectScene();
void ResultScene();

extern int32_t cursorRow, cursorLatch, acceptLatch, blinkPhase;

}  // namespace zorban
