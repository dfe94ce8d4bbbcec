#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace miramu {

// Reading the picture files of the data set. Paths are resolved as data paths. Every
// result is an opaque 32-bit image (Format_RGB32) or a null image.

// The first frame of a GIF file at the frame's own size (not the whole canvas), its
// transparent pixels black; a null image when the file is missing or does not decode
// (missing pictures simply show nothing).
QImage ReadGifFirstFrame(const QString& path);
QImage DecodeGifFirstFrame(const QByteArray& bytes);
// Where the first frame lies on the GIF's canvas, as its image descriptor says; nothing
// when the bytes end or go wrong before it.
std::optional<QRect> GifFirstFrameRect(QByteArrayView bytes);

// A Windows bitmap file; raises DataError naming the file when it is missing or broken.
QImage ReadBmp(const QString& path);

// A JPEG file decoded with libjpeg; raises DataError naming the file when it is missing
// or broken.
QImage ReadJpeg(const QString& path);
QImage DecodeJpeg(const QByteArray& bytes, const QString& fileName);

}  // namespace miramu
