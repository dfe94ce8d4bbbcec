#pragma once

#include <QString>

#include <functional>

#include "data/data_folders.h"

namespace miramu {

class PictureHolder;

// What every screen of the launcher shares on the desktop: the application title, picture
// loading into a control, the busy cursor and the yes/no question.

QString ApplicationTitle();  // "MIRAMU EX": caption of both forms and of every box

// Warns once, in a box, when the display has fewer than 16 bits per pixel.
void CheckColourDepth();

// Loads a picture file into the holder: a bitmap, a JPEG image (kept as JPEG) or the first
// frame of a GIF as a bitmap. A missing GIF gives an empty bitmap; a missing or broken BMP
// or JPEG raises DataError. An empty name clears the holder to an empty bitmap.
void LoadPicture(const QString& fileName, PictureHolder& target, PictureKind kind);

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
