#include "platform/image_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/data_error.h"
#include "platform/data_path.h"

namespace miramu {

namespace {

QImage Opaque(const QImage& image) {
    if (image.isNull()) return {};
    // Premultiplied first, so that transparent pixels are black once the alpha is dropped.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_RGB32);
}

// Only the given format: a file of another kind is no picture here.
QImage ReadAs(QIODevice* device, const char* format) {
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return Opaque(reader.read());
}

DataError BrokenPicture(const QString& path) {
    return DataError(QStringLiteral("画像を読み込めません。\n%1").arg(path));
}

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool warned = false;  // libjpeg warns of data that ends early or is corrupt
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void NoteWarning(j_common_ptr info, int level) {
    if (level < 0) reinterpret_cast<JpegErrorManager*>(info->err)->warned = true;
}

enum class JpegOutcome { Decoded, Broken, TooLarge };

// Decodes into `target`, which the caller owns, so that no object with a destructor lives
// in the frame that libjpeg's error path leaves through longjmp.
JpegOutcome DecodeJpegInto(const unsigned char* data, unsigned long size, JpegPicture& target,
                           QSize& header) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    errors.base.emit_message = NoteWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return JpegOutcome::Broken;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (!WithinPictureLimits(info.image_width, info.image_height)) {
        header = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
        jpeg_destroy_decompress(&info);
        return JpegOutcome::TooLarge;
    }
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of Format_RGB32 in memory
    jpeg_start_decompress(&info);
    target.image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                          QImage::Format_RGB32);
    if (target.image.isNull()) {
        jpeg_destroy_decompress(&info);
        return JpegOutcome::Broken;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = target.image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    target.cutShort = errors.warned;
    return JpegOutcome::Decoded;
}

}  // namespace

bool WithinPictureLimits(qint64 width, qint64 height) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

PictureTooLarge::PictureTooLarge(QSize size, const QString& path)
    : DataError(QStringLiteral("画像が大きすぎます (%1 x %2、上限 %3 x %3、%4 画素)。\n%5")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(kMaxPictureSide)
                    .arg(kMaxPicturePixels)
                    .arg(path)),
      size_(size) {}

// Mended: a picture's header could ask for any size, and the decoder allocated it.
void RequirePictureLimits(QSize size, const QString& path) {
    if (!WithinPictureLimits(size.width(), size.height())) throw PictureTooLarge(size, path);
}

QImage ReadGifFirstFrame(const QString& path) {
    QFile file;
    if (!OpenDataFile(file, path)) return {};
    return DecodeGifFirstFrame(ReadOpenDataFile(file, path), path);
}

// Mended: the first frame took the size of the whole canvas, so a face saved as a smaller
// frame sized its button wrongly.
QImage DecodeGifFirstFrame(const QByteArray& bytes, const QString& fileName) {
    const std::optional<GifLayout> layout = ReadGifLayout(bytes);
    if (!layout || !layout->firstFrame) return {};
    const QRect frame = *layout->firstFrame;
    RequirePictureLimits(layout->canvas, fileName);
    RequirePictureLimits(frame.size(), fileName);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const QImage canvas = ReadAs(&buffer, "gif");
    if (canvas.isNull()) return {};
    // Parts of the frame beyond the canvas come out black, like transparent pixels.
    // Mended: a frame larger than its canvas was copied out at its own size, so a few bytes
    // of header made a picture of gigabytes; it is cut to the canvas's size.
    return canvas.copy(QRect(frame.topLeft(), frame.size().boundedTo(canvas.size())));
}

std::optional<GifLayout> ReadGifLayout(QByteArrayView bytes) {
    constexpr qsizetype kHeaderSize = 6 + 7;  // signature and version, screen descriptor
    constexpr qsizetype kDescriptorSize = 10;
    constexpr unsigned char kExtension = 0x21;
    constexpr unsigned char kImage = 0x2C;
    constexpr unsigned char kTrailer = 0x3B;
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const auto word = [&](qsizetype at) { return byteAt(at) | byteAt(at + 1) << 8; };
    const auto colourTable = [](unsigned char flags) {
        return (flags & 0x80) ? 3 * (qsizetype{2} << (flags & 7)) : 0;
    };
    if (bytes.size() < kHeaderSize || !bytes.startsWith("GIF")) return std::nullopt;
    GifLayout layout;
    layout.canvas = QSize(word(6), word(8));
    qsizetype at = kHeaderSize + colourTable(byteAt(10));
    // Data blocks until one of size 0; false when the bytes end first.
    const auto skipBlocks = [&] {
        while (at < bytes.size() && byteAt(at) != 0)
            at += 1 + byteAt(at);
        return at++ < bytes.size();
    };
    while (at < bytes.size()) {
        const unsigned char introducer = byteAt(at);
        if (introducer == kTrailer) {
            layout.complete = true;
            break;
        }
        if (introducer == kImage) {
            if (bytes.size() - at < kDescriptorSize) break;
            if (!layout.firstFrame)
                layout.firstFrame = QRect(word(at + 1), word(at + 3), word(at + 5), word(at + 7));
            ++layout.frames;
            at += kDescriptorSize + colourTable(byteAt(at + 9)) + 1;  // and the LZW code size
        } else if (introducer == kExtension) {
            at += 2;  // introducer and label
        } else {
            break;
        }
        if (!skipBlocks()) break;
    }
    return layout;
}

QImage ReadBmp(const QString& path) {
    // Read through QFile first, so that a missing file and a broken one are told apart.
    QByteArray bytes = ReadWholeDataFile(path);
    // The size in a BMP's info header (40 bytes or more, from byte 14): the width, then the
    // height, signed as it says which way the rows run.
    constexpr qsizetype kInfoHeaderAt = 14;
    if (bytes.size() >= kInfoHeaderAt + 12 &&
        qFromLittleEndian<quint32>(bytes.constData() + kInfoHeaderAt) >= 40) {
        const auto side = [&bytes](qsizetype at) {
            const qint64 value = qFromLittleEndian<qint32>(bytes.constData() + at);
            return static_cast<int>(std::min<qint64>(std::abs(value), INT_MAX));
        };
        RequirePictureLimits(QSize(side(kInfoHeaderAt + 4), side(kInfoHeaderAt + 8)), path);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = ReadAs(&buffer, "bmp");
    if (image.isNull()) throw BrokenPicture(path);
    return image;
}

QImage ReadJpeg(const QString& path) {
    return DecodeJpeg(ReadWholeDataFile(path), path).image;
}

JpegPicture DecodeJpeg(const QByteArray& bytes, const QString& fileName) {
    if (bytes.isEmpty()) throw BrokenPicture(fileName);
    JpegPicture picture;
    QSize header;
    switch (DecodeJpegInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                           static_cast<unsigned long>(bytes.size()), picture, header)) {
        case JpegOutcome::Decoded:
            return picture;
        case JpegOutcome::TooLarge:
            RequirePictureLimits(header, fileName);
            break;
        case JpegOutcome::Broken:
            break;
    }
    throw BrokenPicture(fileName);
}

}  // namespace miramu
