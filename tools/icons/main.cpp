// zorban-icons: writes the desktop icons of the game and the launcher as PNG files in the
// icon theme's layout, FOLDER/hicolor/NxN/apps/{zorban,miramu}.png.
//   zorban-icons FOLDER
#include <QDir>
#include <QGuiApplication>
#include <iostream>

#include "game_data/app_icons.h"

int main(int argc, char** argv) {
    using namespace tools;
    if (argc != 2) {
        std::cerr << "usage: zorban-icons FOLDER\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const int size : game_data::kIconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) ||
            !game_data::GameIcon(size).save(folder + QStringLiteral("/zorban.png")) ||
            !game_data::LauncherIcon(size).save(folder + QStringLiteral("/miramu.png"))) {
            std::cerr << "zorban-icons: cannot write the icons into " << folder.toStdString()
                      << "\n";
            return 1;
        }
    }
    return 0;
}
