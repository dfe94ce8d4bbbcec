#pragma once

#include <QImage>
#include <QString>
#include <QTime>

#include <functional>

namespace miramu {

class PictureHolder;

// What every screen of the launcher shares: the application title, the folders, the
// clock, picture loading, the busy cursor and the yes/no question.

QString ApplicationTitle();  // "MIRAMU EX": caption of both forms and of every box

// Fills the folder globals from the program's folder (where the program file lies). Every
// folder ends with '/'. The data folder is the one beside the program unless another one
// is given.
void InitPaths(const QString& programFolder, const QString& dataFolder = {});
const QString& ProgramFolder();
// ProgramFolder() + "DATA/": everything the launcher shows or plays.
const QString& DataFolder();
// Where folder windows are opened from: the desktop has no system folder that plays this
// part, so it is the user's home folder, where a desktop session itself starts programs.
const QString& WindowsFolder();

// Warns once, in a box, when the display has fewer than 16 bits per pixel.
void CheckColourDepth();

int CurrentHour();    // 0 ... 23, local time
int CurrentMinute();  // 0 ... 59

// Where CurrentHour and CurrentMinute read the time of day (tests set the clock instead of
// waiting for it); returns the source that was installed. An empty function restores the
// local time.
using TimeOfDaySource = std::function<QTime()>;
TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source);

enum class PictureKind { Bmp = 0, Jpeg = 1, Gif = 2 };
// Loads a picture file into the holder: a bitmap, a JPEG image (kept as JPEG) or the first
// frame of a GIF as a bitmap. A missing GIF gives an empty bitmap; a missing or broken BMP
// or JPEG raises DataError. An empty name clears the holder to an empty bitmap.
void LoadPicture(const QString& fileName, PictureHolder& target, PictureKind kind);

enum class BitmapKind { Bmp = 0, Gif = 1 };
// A bitmap file or the first frame of a GIF; an empty name gives an empty bitmap. Failures
// as for LoadPicture.
QImage LoadBitmapFile(const QString& fileName, BitmapKind kind);

// On: the hourglass over the whole application. Off: the normal cursor, however many times
// it was switched on; the arrow over an open question or error box stays. Both let pending
// events through.
void SetBusyCursor(bool on);

// A box with the question, Yes and No (No the default), the question icon and the title,
// or the answerer installed by SetQuestionAnswerer. The pointer is an arrow over the box,
// even while a screen change shows the hourglass.
bool AskYesNo(const QString& question);

// Replaces how questions are answered (tests answer them instead of a person); returns the
// answerer that was installed. An empty function restores the box.
using QuestionAnswerer = std::function<bool(const QString& question)>;
QuestionAnswerer SetQuestionAnswerer(QuestionAnswerer answerer);

}  // namespace miramu
