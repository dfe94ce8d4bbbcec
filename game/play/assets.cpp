/*
 * Defines the picture and sound slots that assets.h declares.
 */
#include "play/assets.h"

namespace zorban {

int32_t menuPictureObj, stagePictureObj, spriteSheetObj, digitSheetObj, barSheetObj;
int32_t shotSnd, hitSnd, bombSnd, h2dSnd, loopSnd, h3dSnd, xSnd, musicSnd, lazerSnd;

}  // namespace zorban
