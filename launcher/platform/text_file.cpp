/*
 * Splits the bytes of a data file into numbered lines, takes lines apart into comma fields, and
 * converts integer fields. Read loads the bytes through ReadWholeDataFile, capped at
 * kMaxTextFileBytes, and hands them to FromBytes. TextLine::Split gives a Fields over one line.
 * ToInt and RequireRect throw errors that carry that line's file name and number. Text stays
 * Shift-JIS bytes until Unicode or Text converts it.
 */
#include "platform/text_file.h"

#include <limits>

#include "platform/data_error.h"
#include "platform/data_path.h"
#include "platform/shift_jis.h"

namespace miramu {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    // A sign with no digits after it, as in "-", and an empty or all-blank text reach the next
    // check and give none.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    // Magnitude allowed before the sign is applied: 2147483648 when negative, 2147483647
    // otherwise. It is kept in 64 bits so negating the minimum does not overflow.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checked after every digit, so value never passes limit*10+9 and cannot overflow.
        // "-2147483648" is accepted, "2147483648" is not.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

Fields::Fields(std::string_view text, QString fileName, int lineNumber)
    : rest_(text), fileName_(std::move(fileName)), lineNumber_(lineNumber) {}

std::string Fields::Next() {
    const std::size_t comma = rest_.find(',');
    const bool found = comma != std::string::npos;
    // With rest "12,ab", Next gives "12" and leaves "ab". A second Next finds no comma, gives ""
    // and leaves "ab".
    std::string field = found ? rest_.substr(0, comma) : std::string();
    const std::string_view after = std::string_view(rest_).substr(found ? comma + 1 : 0);
    // Every remainder is cut, so bytes beyond 255 after a comma are lost. A double-byte character
    // is never split by the cut.
    rest_ = std::string(CutShiftJis(after, kRemainderLimit));
    return field;
}

std::int32_t Fields::ToInt(std::string_view field) const {
    if (const auto value = ParseInteger(field)) return *value;
    throw NumberFieldError(Unicode(field), fileName_, lineNumber_);
}

NumberFieldError::NumberFieldError(const QString& field, const QString& fileName, int lineNumber)
    : DataError(QStringLiteral("'%1' は整数ではありません。\n%2 (%3 行目)")
                    .arg(field, fileName)
                    .arg(lineNumber)),
      field_(field),
      fileName_(fileName),
      lineNumber_(lineNumber) {}

RectangleError::RectangleError(const QString& rectangle, const QString& fileName, int lineNumber)
    : DataError(QStringLiteral("矩形 %1 の数が大きすぎます (上限 %2)。\n%3 (%4 行目)")
                    .arg(rectangle)
                    .arg(kMaxRectExtent)
                    .arg(fileName)
                    .arg(lineNumber)),
      rectangle_(rectangle),
      fileName_(fileName),
      lineNumber_(lineNumber) {}

// Mended: rectangles were built from any 32-bit numbers, and their far edges overflowed.
void Fields::RequireRect(std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height) const {
    const auto within = [](std::int32_t value) {
        return value >= -kMaxRectExtent && value <= kMaxRectExtent;
    };
    // With each number within 2^24, a sum such as x + width stays within 2^25.
    if (within(x) && within(y) && within(width) && within(height)) return;
    throw RectangleError(QStringLiteral("(%1, %2, %3 x %4)").arg(x).arg(y).arg(width).arg(height),
                         fileName_, lineNumber_);
}

QString Fields::Unicode(std::string_view field) {
    return ShiftJisToUnicode(field);
}

QString TextLine::Text() const {
    return ShiftJisToUnicode(bytes);
}

bool TextLine::IsComment() const {
    // Tests bytes, not characters: both "/x" and " /x" are comments.
    return (!bytes.empty() && bytes[0] == '/') || (bytes.size() > 1 && bytes[1] == '/');
}

TextFile TextFile::Read(const QString& path) {
    return FromBytes(ReadWholeDataFile(path, kMaxTextFileBytes), path);
}

TextFile TextFile::FromBytes(const QByteArray& bytes, const QString& fileName) {
    TextFile result;
    result.fileName_ = fileName;
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Mended: files edited elsewhere may end lines with a lone LF or CR, and old editors
    // close a file with Ctrl-Z; both are taken as the old text reader took them.
    if (const std::size_t eof = text.find('\x1A'); eof != std::string_view::npos) {
        // Everything after the first Ctrl-Z goes, even the rest of its line.
        text = text.substr(0, eof);
    }
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        // Empty and comment lines are numbered too, so the lines DataLines keeps report their real
        // line in the file.
        result.lines_.push_back({std::string(text.substr(0, end)), ++number, fileName});
        if (end == std::string_view::npos) break;
        // CR LF is one line end. A lone CR or LF is one too, so "a\n\nb" gives lines "a", "" and
        // "b". A final line end adds no empty line, because the loop stops once the text is empty.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return result;
}

std::vector<TextLine> TextFile::DataLines() const {
    std::vector<TextLine> data;
    for (const TextLine& line : lines_) {
        if (!line.IsEmpty() && !line.IsComment()) data.push_back(line);
    }
    return data;
}

}  // namespace miramu
