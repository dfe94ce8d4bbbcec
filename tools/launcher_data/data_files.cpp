/*
 * Turns text and pictures into the data set's files. Each text line is converted on its own from
 * UTF-8 to CP932 through iconv and joined with CR LF, pictures go through the GIF writer, and
 * every write first creates the parent folders. A failure becomes a std::runtime_error, so a run
 * stops at the first file that cannot be produced.
 */
#include "data_files.h"

#include "common/gif_writer.h"

#include <iconv.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace tools::launcher_data {
namespace {

// A fresh converter on each call, closed before the result is checked so a throw does not leak it.
// CP932 needs no more bytes than UTF-8 for any character it can encode, so twice the input plus 16
// is ample: "次へ" is 6 bytes in and 4 out, leaving 24 of 28 unused for the resize to cut.
std::string ToShiftJis(const QString& text, const std::filesystem::path& path) {
    const QByteArray utf8 = text.toUtf8();
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv cannot convert to CP932");
    }
    std::string out(static_cast<std::size_t>(utf8.size()) * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.constData());
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // iconv returns -1 when a character has no CP932 form, and the message names the file being
    // written.
    if (result == static_cast<std::size_t>(-1)) {
        throw std::runtime_error(path.string() + ": text has no Shift-JIS form");
    }
    out.resize(out.size() - outLeft);
    return out;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a file that failed to open and a short write both end in an
    // exception.
    if (!file) throw std::runtime_error(path.string() + ": cannot write");
}

}  // namespace

void WriteText(const std::filesystem::path& path, const QStringList& lines) {
    std::string bytes;
    for (const QString& line : lines)
        bytes += ToShiftJis(line, path) + "\r\n";
    WriteBytes(path, bytes);
}

void WritePicture(const std::filesystem::path& path, const QImage& image) {
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    if (!tools::WriteGif(path, image, error)) throw std::runtime_error(error);
}

void WriteDocument(const std::filesystem::path& path, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    WriteBytes(path, std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The size is set in pixels, not points, so captions keep the same pixel height on every picture.
QFont CaptionFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace tools::launcher_data
