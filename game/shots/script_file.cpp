#include "shots/script_file.h"

#include <string>

#include "base/data_file.h"
#include "base/error_box.h"
#include "rules/game_state.h"
#include "rules/stage.h"

float DelaySeconds(int32_t delayByte) {
    return static_cast<float>(delayByte) / 20.0f;
}

void RestartScriptAtEnd(std::FILE*& file, const char* extension, const char* where) {
    if (file == nullptr || !std::feof(file)) return;
    std::fclose(file);
    const std::string name = StageFileName(game.stageNo, extension);
    file = OpenDataFile(name, "rb");
    if (file == nullptr) elSystem::Error(where, name + " が開けません");  // "cannot open"
}
