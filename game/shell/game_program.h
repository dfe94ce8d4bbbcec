#pragma once

#include "base/run_options.h"

namespace zorban {

// The whole game: start, main loop, quit. Returns the process's exit code.
int RunGame(const RunOptions& options);

}  // namespace zorban
