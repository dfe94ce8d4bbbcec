#pragma once

#include <QImage>
#include <QString>
#include <QTime>

#include <functional>

namespace miramu {

// Where the data set lies, the clock its schedules follow, and how its bitmaps are read:
// what the screens and the data check share, without a window.

// Fills the folder globals from the program's folder (where the program file lies). Every
// folder ends with '/'. The data folder is the one beside the program unless another one
// is given.
void InitPaths(const QString& programFolder, const QString& dataFolder = {});
const QString& ProgramFolder();
// ProgramFolder() + "DATA/": everything the launcher shows or plays.
const QString& DataFolder();
// Mended: there is no system-folder global: the desktop opens folders itself, so nothing
// would read one.

int CurrentHour();    // 0 ... 23, local time
int CurrentMinute();  // 0 ... 59

// Where CurrentHour and CurrentMinute read the time of day (tests set the clock instead of
// waiting for it); returns the source that was installed. An empty function restores the
// local time.
using TimeOfDaySource = std::function<QTime()>;
TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source);

enum class PictureKind { Bmp = 0, Jpeg = 1, Gif = 2 };

enum class BitmapKind { Bmp = 0, Gif = 1 };
// A bitmap file or the first frame of a GIF; an empty name gives an empty bitmap. A missing
// GIF gives an empty bitmap; a missing or broken BMP raises DataError.
QImage LoadBitmapFile(const QString& fileName, BitmapKind kind);

}  // namespace miramu
