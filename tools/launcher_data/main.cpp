// Writes the launcher's demo data set: miramu-demo-data DATA_FOLDER. The folder is
// replaced as a whole, and the same program always writes the same bytes.
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "button_faces.h"
#include "data/data_files.h"
#include "items.h"
#include "menu.h"
#include "sounds.h"
#include "title.h"

int main(int argc, char** argv) {
    using namespace tools;
    // An option is never taken for the folder, which is replaced as a whole.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::printf(
            "usage: miramu-demo-data DATA_FOLDER\n"
            "Writes the launcher's demo data set into DATA_FOLDER, replacing it.\n");
        return 0;
    }
    if (argc != 2 || first.starts_with('-')) {
        if (argc == 2) std::fprintf(stderr, "miramu-demo-data: unknown option %s\n", argv[1]);
        std::fprintf(stderr, "usage: miramu-demo-data DATA_FOLDER\n");
        return 2;
    }
    // Drawing text needs a GUI application, but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::filesystem::path data = argv[1];
    try {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        launcher_data::WriteButtonFaces(data);
        launcher_data::WriteSound(data / miramu::kClickSound, launcher_data::ExitClick());
        launcher_data::WriteTitle(data);
        launcher_data::WriteMenu(data);
        launcher_data::WriteItems(data);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "miramu-demo-data: %s\n", error.what());
        return 1;
    }
    return 0;
}
