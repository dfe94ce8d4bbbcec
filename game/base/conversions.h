#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorban {

// Number and text conversions shared by the whole game. They keep the old arithmetic
// exactly, quirks included, because data files were written against it.

// Sums (character - '0') * 10^(place) over the whole text after an optional sign. No
// character is checked: "5\n" gives 5 * 10 + ('\n' - '0') = 12, which stage files rely on.
int32_t TextToInt(std::string_view text);

// Decimal text without leading zeros. Written for 0 .. 99,999,999; larger values put a
// character past '9' into the first of the eight places, as they always did.
std::string IntToText(int32_t value);

// 10^n and base^n in wrapping 32-bit arithmetic; 1 for n <= 0.
int32_t PowerOfTen(int32_t n);
int32_t IntPower(int32_t base, int32_t n);

}  // namespace zorban
