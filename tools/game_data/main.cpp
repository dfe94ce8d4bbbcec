// zorban-game-data: writes the game's demo data set (pictures, sounds, stage table).
//   zorban-game-data FOLDER STAGE_COUNT
#include <QGuiApplication>
#include <charconv>
#include <iostream>
#include <string_view>

#include "game_data/game_data.h"

int main(int argc, char** argv) {
    using namespace tools;
    constexpr const char* kUsage = "usage: zorban-game-data FOLDER STAGE_COUNT\n";
    // Empty when no argument is given, so the option checks below need no separate argc test.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::cout << kUsage << "Writes the game's demo data set into FOLDER.\n";
        return 0;
    }
    // Any other first argument starting with a dash is refused with exit code 2, so a folder name
    // cannot begin with a dash.
    if (first.starts_with('-')) {
        std::cerr << "zorban-game-data: unknown option " << first << "\n" << kUsage;
        return 2;
    }
    int stageCount = 0;
    const std::string_view count = argc == 3 ? argv[2] : "";
    // Exactly two arguments are required, and the count must start with a decimal integer that
    // fits in int; otherwise usage is printed with code 2.
    if (argc != 3 ||
        std::from_chars(count.data(), count.data() + count.size(), stageCount).ec != std::errc()) {
        std::cerr << kUsage;
        return 2;
    }
    // Drawing needs no screen: never open a window-system connection.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after the platform variable is set, because the platform is chosen here.
    QGuiApplication app(argc, argv);
    std::string error;
    if (!game_data::GenerateGameData(argv[1], stageCount, error)) {
        // Generation failures exit with 1, apart from the usage code 2.
        std::cerr << "zorban-game-data: " << error << "\n";
        return 1;
    }
    return 0;
}
