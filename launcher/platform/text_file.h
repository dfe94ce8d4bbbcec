#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_error.h"

namespace miramu {

// The DataError of a number field that is not an integer, with where the field stands, so
// that the data check can point at it.
class NumberFieldError : public DataError {
  public:
    NumberFieldError(const QString& field, const QString& fileName, int lineNumber);
    const QString& Field() const { return field_; }
    const QString& FileName() const { return fileName_; }
    int LineNumber() const { return lineNumber_; }

  private:
    QString field_;
    QString fileName_;
    int lineNumber_;
};

// Rectangles written in the data files lie within this distance of 0 in every number, so
// that no sum of their edges can leave the 32-bit range.
inline constexpr std::int32_t kMaxRectExtent = 1 << 24;

// The DataError of a rectangle with a number beyond kMaxRectExtent.
class RectangleError : public DataError {
  public:
    RectangleError(const QString& rectangle, const QString& fileName, int lineNumber);
    const QString& Rectangle() const { return rectangle_; }
    const QString& FileName() const { return fileName_; }
    int LineNumber() const { return lineNumber_; }

  private:
    QString rectangle_;
    QString fileName_;
    int lineNumber_;
};

// The one reader of the launcher's text files. Lines end with CR LF (a lone LF or CR is
// taken as a line end too, and a Ctrl-Z ends the file, as the old text-file reader did);
// the text stays Shift-JIS until a field is used.

// Remainders after a comma are cut to this many bytes, as the old readers did.
inline constexpr std::size_t kRemainderLimit = 255;

// The integer conversion the data files were written against: optional leading blanks, an
// optional sign, then decimal digits and nothing else, within the 32-bit range.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// One line's fields taken apart the way the old readers did. Each step takes the text
// before the first comma of what is left (empty when there is no comma) and keeps what
// follows that comma (all of it when there is none), cut to kRemainderLimit bytes. The
// last field of a line is therefore what is left (Rest), not a further step; before the
// first step the rest is the whole line.
class Fields {
  public:
    Fields(std::string_view text, QString fileName, int lineNumber);

    std::string Next();
    QString NextText() { return Unicode(Next()); }
    // The next field as an integer; raises DataError naming the text, the file and the line.
    std::int32_t NextInt() { return ToInt(Next()); }

    const std::string& Rest() const { return rest_; }
    QString RestText() const { return Unicode(rest_); }
    std::int32_t RestInt() const { return ToInt(rest_); }

    // Converts a field taken from this line; raises DataError like NextInt.
    std::int32_t ToInt(std::string_view field) const;
    // Raises RectangleError naming this line unless every number is within kMaxRectExtent.
    void RequireRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const;
    static QString Unicode(std::string_view field);

  private:
    std::string rest_;
    QString fileName_;
    int lineNumber_;
};

struct TextLine {
    std::string bytes;  // Shift-JIS, without the line end
    int number = 0;     // 1-based line number in the file
    QString fileName;

    QString Text() const;
    bool IsEmpty() const { return bytes.empty(); }
    // A comment line has "/" as its first or second character.
    bool IsComment() const;
    Fields Split() const { return Fields(bytes, fileName, number); }
};

// A text file is at most this long; every line costs a record, so the limit is far lower
// than for pictures, yet far above any text file of a data set.
inline constexpr qint64 kMaxTextFileBytes = 1024 * 1024;

class TextFile {
  public:
    // Reads the file (the path resolved as a data path); raises DataError naming the file
    // when it is missing, unreadable or longer than kMaxTextFileBytes.
    static TextFile Read(const QString& path);
    static TextFile FromBytes(const QByteArray& bytes, const QString& fileName);

    const QString& FileName() const { return fileName_; }
    // Every line, nothing skipped.
    const std::vector<TextLine>& Lines() const { return lines_; }
    // The lines that are neither comment lines nor empty.
    std::vector<TextLine> DataLines() const;

  private:
    QString fileName_;
    std::vector<TextLine> lines_;
};

}  // namespace miramu
