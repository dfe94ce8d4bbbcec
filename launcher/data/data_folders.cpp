/*
 * Keeps the program and data folders in a function-local static that InitPaths fills. It reads the
 * time of day from an installable source that falls back to the local clock. LoadBitmapFile picks
 * the BMP or GIF reader by kind.
 */
#include "data/data_folders.h"

#include "platform/image_files.h"

namespace miramu {

namespace {

struct Folders {
    QString program;
    QString data;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

QString WithSeparator(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

TimeOfDaySource& InstalledTimeSource() {
    static TimeOfDaySource source;
    return source;
}

QTime TimeOfDay() {
    // An empty std::function tests false, so the local clock is read until a source is installed.
    return InstalledTimeSource() ? InstalledTimeSource()() : QTime::currentTime();
}

}  // namespace

void InitPaths(const QString& programFolder, const QString& dataFolder) {
    Folders& folders = TheFolders();
    folders.program = WithSeparator(programFolder);
    // For example, InitPaths("/opt/app") gives the program folder "/opt/app/" and the data folder
    // "/opt/app/DATA/".
    folders.data = dataFolder.isEmpty() ? folders.program + QStringLiteral("DATA/")
                                        : WithSeparator(dataFolder);
}

const QString& ProgramFolder() {
    return TheFolders().program;
}
const QString& DataFolder() {
    return TheFolders().data;
}

int CurrentHour() {
    return TimeOfDay().hour();
}
int CurrentMinute() {
    return TimeOfDay().minute();
}

TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source) {
    // The old source is moved out before the static is overwritten, so the caller gets it back
    // intact.
    TimeOfDaySource previous = std::move(InstalledTimeSource());
    InstalledTimeSource() = std::move(source);
    return previous;
}

QImage LoadBitmapFile(const QString& fileName, BitmapKind kind) {
    if (fileName.isEmpty()) return {};
    return kind == BitmapKind::Bmp ? ReadBmp(fileName) : ReadGifFirstFrame(fileName);
}

}  // namespace miramu
