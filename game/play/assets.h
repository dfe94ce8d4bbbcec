#pragma once

#include <cstdint>

namespace zorban {

// Slots of the pictures and sounds that start-up loads; 0 where a load failed.
extern int32_t menuPictureObj, stagePictureObj, spriteSheetObj, digitSheetObj, barSheetObj;
extern int32_t shotSnd, hitSnd, bombSnd, h2dSnd, loopSnd, h3dSnd, xSnd, musicSnd, lazerSnd;

}  // namespace zorban
