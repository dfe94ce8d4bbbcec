#include "shots/script_file.h"

#include <string>

#include "base/conversions.h"
#include "base/data_file.h"
#include "engine/error_box.h"
#include "play/game_state.h"

namespace zorban {

namespace {

void ReportUnopened(const char* where, const std::string& name) {
    elSystem::Error(where, name + " が開けません");  // "cannot open"
}

}  // namespace

std::string StageFileName(int32_t stageNo, const char* extension) {
    return "./data/stage" + IntToText(stageNo) + extension;
}

bool OpenStageScripts() {
    const std::string attackName = StageFileName(game.stageNo, ".da1");
    game.attackScriptFile = OpenDataFile(attackName, "rb");
    if (game.attackScriptFile == nullptr) {
        ReportUnopened("StartStage", attackName);
        return false;
    }
    const std::string moveName = StageFileName(game.stageNo, ".da2");
    game.moveScriptFile = OpenDataFile(moveName, "rb");
    if (game.moveScriptFile == nullptr) {
        ReportUnopened("StartStage", moveName);
        return false;
    }
    return true;
}

void CloseStageScripts() {
    for (std::FILE** file : {&game.attackScriptFile, &game.moveScriptFile}) {
        if (*file != nullptr) std::fclose(*file);
        *file = nullptr;
    }
}

float DelaySeconds(int32_t delayByte) {
    return static_cast<float>(delayByte) / 20.0f;
}

// Mended: a script that cannot be opened again is reported once and stays closed for the
// rest of the stage, instead of being read on through a stream that never opened.
void RestartScriptAtEnd(std::FILE*& file, const char* extension, const char* where) {
    if (file == nullptr || !std::feof(file)) return;
    std::fclose(file);
    const std::string name = StageFileName(game.stageNo, extension);
    file = OpenDataFile(name, "rb");
    if (file == nullptr) ReportUnopened(where, name);
}

}  // namespace zorban
