#include "shell/state_file.h"

#include <cstdio>

#include "base/shell_state.h"
#include "rules/play_state_report.h"

bool WriteStateFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "scene %d\nrealDelta %.6g\nappActive %d\nquitState %d\n", scene,
                 static_cast<double>(realDelta), appActive, quitState);
    const std::string play = PlayStateReport();
    std::fwrite(play.data(), 1, play.size(), file);
    return std::fclose(file) == 0;
}
