/*
 * Entry point: parses every argument after the program name. Help, then version, is answered with
 * exit 0 before any error is looked at, so "--help --bogus" prints help. A bad command line prints
 * the usage and exits 2; otherwise the game runs.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/game_program.h"

int main(int argc, char** argv) {
    using namespace zorban;
    const auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.showVersion) {
        std::printf("zorban %s\n", ZORBAN_VERSION);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zorban: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    return RunGame(parsed.options);
}
