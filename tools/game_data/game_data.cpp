#include "game_data/game_data.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <system_error>

#include "common/wav_writer.h"
#include "game_data/canvas.h"
#include "game_data/digit_sheet.h"
#include "game_data/menu_pictures.h"
#include "game_data/sounds.h"
#include "game_data/sprite_sheet.h"
#include "game_data/stage_pictures.h"

namespace tools::game_data {
namespace {

namespace fs = std::filesystem;

// The enemy's hit points of each stage, in the game's unit of 500. Stage 0 is meant to
// be cleared by a first-time player. One entry per stage: a new stage adds its own (the
// stage pictures repeat their looks).
constexpr std::array kHitPointUnits = std::to_array<std::uint8_t>({5, 8, 10, 13, 16});

bool WriteFile(const fs::path& path, std::string_view contents, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    file.close();
    if (!file) error = "cannot write " + path.string();
    return static_cast<bool>(file);
}

bool WriteStageTable(const fs::path& folder, int stageCount, std::string& error) {
    const std::string hitPoints(kHitPointUnits.begin(), kHitPointUnits.begin() + stageCount);
    // The game reads exactly two characters and takes each as a digit (a line break
    // would count as one), so the last stage's number is written as two digits and
    // nothing else.
    const int last = stageCount - 1;
    const std::string lastStage{static_cast<char>('0' + last / 10),
                                static_cast<char>('0' + last % 10)};
    return WriteFile(folder / "bshp.dat", hitPoints, error) &&
           WriteFile(folder / "stageno.txt", lastStage, error);
}

bool WritePictures(const fs::path& folder, int stageCount, std::string& error) {
    for (int stage = 0; stage < stageCount; ++stage) {
        const fs::path name = "stage" + std::to_string(stage) + ".bmp";
        if (!SaveGamePicture(DrawStagePicture(stage), folder / name, error)) return false;
    }
    return SaveGamePicture(DrawTitlePicture(), folder / "start.bmp", error) &&
           SaveGamePicture(DrawModeSelectPicture(), folder / "selemode.bmp", error) &&
           SaveGamePicture(DrawCharacterSelectPicture(), folder / "opening.bmp", error) &&
           SaveGamePicture(DrawHighlightBars(), folder / "tlop.bmp", error) &&
           SaveGamePicture(DrawSpriteSheet(), folder / "chips2.bmp", error) &&
           SaveGamePicture(DrawDigitSheet(), folder / "chips.bmp", error);
}

bool WriteSounds(const fs::path& folder, std::string& error) {
    for (const Sound& sound : SynthesiseSounds()) {
        if (!tools::WriteWav(folder / sound.file, sound.samples, {kSoundRate, 1}, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool GenerateGameData(const fs::path& folder, int stageCount, std::string& error) {
    if (stageCount < 1 || stageCount > static_cast<int>(kHitPointUnits.size())) {
        error = "the demo set has hit points for 1 to " + std::to_string(kHitPointUnits.size()) +
                " stages, not " + std::to_string(stageCount) +
                " (kHitPointUnits in tools/game_data/game_data.cpp)";
        return false;
    }
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        error = "cannot create " + folder.string() + ": " + made.message();
        return false;
    }
    return WriteStageTable(folder, stageCount, error) && WritePictures(folder, stageCount, error) &&
           WriteSounds(folder, error);
}

}  // namespace tools::game_data
