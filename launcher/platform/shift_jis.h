#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace miramu {

// The data set's text is Shift-JIS (code page 932). It is kept as bytes while a line is
// taken apart, because the old readers cut fields by bytes, and converted to Unicode once
// a field is used.

// True for the first byte of a double-byte character.
bool IsShiftJisLeadByte(unsigned char byte);

// The longest beginning of `text` of at most `limit` bytes that ends on a character
// boundary: a double-byte character is never split.
std::string_view CutShiftJis(std::string_view text, std::size_t limit);

// The text converted with iconv; a byte sequence that is not Shift-JIS becomes U+FFFD.
QString ShiftJisToUnicode(std::string_view text);

}  // namespace miramu
