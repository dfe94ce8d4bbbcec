#include "game_data/game_data.h"

#include <system_error>

#include "game_data/canvas.h"
#include "game_data/digit_sheet.h"
#include "game_data/menu_pictures.h"
#include "game_data/sprite_sheet.h"
#include "game_data/stage_pictures.h"

namespace game_data {

namespace fs = std::filesystem;

bool generateGameData(const fs::path& folder, int stageCount, std::string& error) {
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        error = "cannot create " + folder.string() + ": " + made.message();
        return false;
    }
    for (int stage = 0; stage < stageCount; ++stage) {
        if (!saveGamePicture(drawStagePicture(stage),
                             folder / ("stage" + std::to_string(stage) + ".bmp"), error))
            return false;
    }
    return saveGamePicture(drawTitlePicture(), folder / "start.bmp", error) &&
           saveGamePicture(drawModeSelectPicture(), folder / "selemode.bmp", error) &&
           saveGamePicture(drawCharacterSelectPicture(), folder / "opening.bmp", error) &&
           saveGamePicture(drawHighlightBars(), folder / "tlop.bmp", error) &&
           saveGamePicture(drawSpriteSheet(), folder / "chips2.bmp", error) &&
           saveGamePicture(drawDigitSheet(), folder / "chips.bmp", error);
}

}  // namespace game_data
