#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Reading the picture files of the data set. Paths are resolved as data paths. Every
// result is an opaque 32-bit image (Format_RGB32) or a null image.

// The first frame of a GIF file, its transparent pixels black; a null image when the file
// is missing or does not decode (missing pictures simply show nothing).
QImage ReadGifFirstFrame(const QString& path);

// A Windows bitmap file; raises DataError naming the file when it is missing or broken.
QImage ReadBmp(const QString& path);

// A JPEG file decoded with libjpeg; raises DataError naming the file when it is missing
// or broken.
QImage ReadJpeg(const QString& path);
QImage DecodeJpeg(const QByteArray& bytes, const QString& fileName);
