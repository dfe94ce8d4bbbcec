#include "platform/image_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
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

QByteArray ReadWholeFile(const QString& path) {
    QFile file;
    if (!OpenDataFile(file, path)) {
        throw DataError(QStringLiteral("ファイルを開けません。\n%1").arg(path));
    }
    return file.readAll();
}

DataError BrokenPicture(const QString& path) {
    return DataError(QStringLiteral("画像を読み込めません。\n%1").arg(path));
}

// Larger pictures are refused as broken: a damaged header must not make the decoder
// allocate gigabytes. Far above any picture a screen can show.
constexpr unsigned long long kMaxJpegPixels = 64ull * 1024 * 1024;

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// Decodes into `target`, which the caller owns, so that no object with a destructor lives
// in the frame that libjpeg's error path leaves through longjmp. False on any error.
bool DecodeJpegInto(const unsigned char* data, unsigned long size, QImage& target) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    errors.base.emit_message = IgnoreMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxJpegPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of Format_RGB32 in memory
    jpeg_start_decompress(&info);
    target = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    if (target.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = target.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage ReadGifFirstFrame(const QString& path) {
    QFile file;
    if (!OpenDataFile(file, path)) return {};
    return DecodeGifFirstFrame(file.readAll());
}

// Mended: the first frame took the size of the whole canvas, so a face saved as a smaller
// frame sized its button wrongly.
QImage DecodeGifFirstFrame(const QByteArray& bytes) {
    const std::optional<QRect> frame = GifFirstFrameRect(bytes);
    if (!frame) return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const QImage canvas = ReadAs(&buffer, "gif");
    // Parts of the frame beyond the canvas come out black, like transparent pixels.
    return canvas.isNull() ? QImage() : canvas.copy(*frame);
}

std::optional<QRect> GifFirstFrameRect(QByteArrayView bytes) {
    constexpr qsizetype kHeaderSize = 6 + 7;  // signature and version, screen descriptor
    constexpr qsizetype kDescriptorSize = 10;
    constexpr unsigned char kExtension = 0x21;
    constexpr unsigned char kImage = 0x2C;
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const auto word = [&](qsizetype at) { return byteAt(at) | byteAt(at + 1) << 8; };
    if (bytes.size() < kHeaderSize || !bytes.startsWith("GIF")) return std::nullopt;
    const unsigned char screenFlags = byteAt(10);
    qsizetype at = kHeaderSize;
    if (screenFlags & 0x80) at += 3 * (qsizetype{2} << (screenFlags & 7));
    while (at < bytes.size()) {
        const unsigned char introducer = byteAt(at);
        if (introducer == kImage) {
            if (bytes.size() - at < kDescriptorSize) return std::nullopt;
            return QRect(word(at + 1), word(at + 3), word(at + 5), word(at + 7));
        }
        if (introducer != kExtension) return std::nullopt;
        at += 2;  // introducer and label, then data blocks until one of size 0
        while (at < bytes.size() && byteAt(at) != 0)
            at += 1 + byteAt(at);
        ++at;
    }
    return std::nullopt;
}

QImage ReadBmp(const QString& path) {
    // Read through QFile first, so that a missing file and a broken one are told apart.
    QByteArray bytes = ReadWholeFile(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = ReadAs(&buffer, "bmp");
    if (image.isNull()) throw BrokenPicture(path);
    return image;
}

QImage ReadJpeg(const QString& path) {
    return DecodeJpeg(ReadWholeFile(path), path);
}

QImage DecodeJpeg(const QByteArray& bytes, const QString& fileName) {
    QImage image;
    if (bytes.isEmpty() ||
        !DecodeJpegInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<unsigned long>(bytes.size()), image)) {
        throw BrokenPicture(fileName);
    }
    return image;
}

}  // namespace miramu
