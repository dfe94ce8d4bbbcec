#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

#include "platform/data_error.h"

namespace miramu {

// Reading the picture files of the data set. Paths are resolved as data paths. Every
// result is an opaque 32-bit image (Format_RGB32) or a null image.

// Every decoded picture and animation frame lies within these limits, checked on the
// file's header before anything is allocated: far above any picture a screen shows, far
// below what a damaged or hostile header may ask for.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr qint64 kMaxPicturePixels = 64ll * 1024 * 1024;

bool WithinPictureLimits(qint64 width, qint64 height);

// The DataError of a picture beyond the limits.
class PictureTooLarge : public DataError {
  public:
    PictureTooLarge(QSize size, const QString& path);
    QSize Size() const { return size_; }

  private:
    QSize size_;
};
// Raises PictureTooLarge naming `path` unless the size is within the picture limits.
void RequirePictureLimits(QSize size, const QString& path);

// What a GIF's blocks say, read without decoding any pixels.
struct GifLayout {
    QSize canvas;                     // the logical screen
    std::optional<QRect> firstFrame;  // as its image descriptor says
    int frames = 0;
    bool complete = false;  // the blocks run whole up to the trailer
};
// Nothing when the bytes are no GIF; a layout that is not complete when they end or go
// wrong before the trailer.
std::optional<GifLayout> ReadGifLayout(QByteArrayView bytes);

// The first frame of a GIF file at the frame's own size (not the whole canvas), its
// transparent pixels black; a null image when the file is missing or does not decode
// (missing pictures simply show nothing). Raises DataError naming the file when it is
// larger than the limits.
QImage ReadGifFirstFrame(const QString& path);
QImage DecodeGifFirstFrame(const QByteArray& bytes, const QString& fileName);

// A Windows bitmap file; raises DataError naming the file when it is missing or broken.
QImage ReadBmp(const QString& path);

// A JPEG file decoded with libjpeg; raises DataError naming the file when it is missing,
// broken or larger than the limits. A file cut short decodes, its missing rows grey; the
// result says so.
struct JpegPicture {
    QImage image;
    bool cutShort = false;
};
QImage ReadJpeg(const QString& path);
JpegPicture DecodeJpeg(const QByteArray& bytes, const QString& fileName);

}  // namespace miramu
