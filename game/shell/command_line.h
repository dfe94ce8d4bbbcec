#pragma once

#include <string>
#include <vector>

#include "base/run_options.h"

namespace zorban {

struct CommandLineResult {
    RunOptions options;
    bool showHelp = false;
    bool showVersion = false;
    std::string error;  // non-empty: the switches were not understood
};

// Reads the game's switches. File names are made absolute against the working folder of
// the call, so that --root can change the working folder afterwards.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace zorban
