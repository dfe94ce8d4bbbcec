#include "shell/start_up.h"

#include <cstdio>

#include "base/conversions.h"
#include "base/data_file.h"
#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_sound.h"
#include "engine/error_box.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "rules/scenes.h"

namespace zorban {

namespace {

constexpr const char* kStageNumberFile = "./data/stageno.txt";

// The file's first two characters as TextToInt reads them. Mended: a file that never opened
// was read all the same; it is reported in one box naming it and leaves one stage (0).
int32_t ReadLastStageNo() {
    std::FILE* file = OpenDataFile(kStageNumberFile, "rb");
    if (file == nullptr) {
        elSystem::Error("StartUp", std::string(kStageNumberFile) + " が開けません");
        return 0;
    }
    char text[3] = {};
    if (std::fgets(text, sizeof text, file) == nullptr) text[0] = '\0';
    std::fclose(file);
    return TextToInt(text);
}

int32_t LoadSound(const char* name) {
    return elSound::LoadObject(name, 1);
}

// Mended: the music has a volume of its own.
int32_t LoadMusic(const char* name) {
    const int32_t slot = LoadSound(name);
    elSound::MarkAsMusic(name);
    return slot;
}

}  // namespace

bool StartUp() {
    cursorRow = 0;
    blinkPhase = 0;
    if (elDraw::Screen(320, 240) == 0) return false;
    menuPictureObj = elDraw::LoadObject("./data/start.bmp");
    shotSnd = LoadSound("./data/shot.wav");
    hitSnd = LoadSound("./data/hit.wav");
    bombSnd = LoadSound("./data/bomb.wav");
    h2dSnd = LoadSound("./data/h2d.wav");
    loopSnd = LoadMusic("./data/loop.wav");
    h3dSnd = LoadSound("./data/h3d.wav");
    xSnd = LoadSound("./data/x.wav");
    musicSnd = LoadMusic("./data/music.wav");
    lazerSnd = LoadSound("./data/lazer.wav");
    stagePictureObj = elDraw::LoadObject("./data/stage1.bmp");
    spriteSheetObj = elDraw::LoadObject("./data/chips2.bmp");
    digitSheetObj = elDraw::LoadObject("./data/chips.bmp");
    barSheetObj = elDraw::LoadObject("./data/tlop.bmp");
    scene = scenes::kTitle;
    game.lastStageNo = ReadLastStageNo();
    return true;
}

}  // namespace zorban
