#include "shell/state_file.h"

#include <cstdio>

#include "base/output_file.h"
#include "base/shell_state.h"
#include "rules/play_state_report.h"

namespace zorban {

std::string WriteStateFile(const std::string& path) {
    char shell[128];
    std::snprintf(shell, sizeof shell, "scene %d\nrealDelta %.6g\nappActive %d\nquitState %d\n",
                  scene, static_cast<double>(realDelta), appActive, quitState);
    // Mended: the writes were not checked, so a full disk left a cut file and exit 0.
    return WriteWholeFile(path, shell + PlayStateReport());
}

}  // namespace zorban
