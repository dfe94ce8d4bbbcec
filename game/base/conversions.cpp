/*
 * Converts between 32-bit integers and decimal text using wrapping arithmetic. Multiplication and
 * addition go through unsigned values, so overflow wraps instead of being undefined. TextToInt
 * weights each character by PowerOfTen, which is built on IntPower.
 */
#include "base/conversions.h"

namespace zorban {

namespace {

// Signed 32-bit multiplication that wraps like the old compiler's did, without the
// undefined behaviour of signed overflow in C++.
int32_t WrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

int32_t IntPower(int32_t base, int32_t n) {
    int32_t result = 1;
    for (int32_t i = 0; i < n; ++i)
        result = WrappingMultiply(result, base);
    return result;
}

int32_t PowerOfTen(int32_t n) {
    return IntPower(10, n);
}

int32_t TextToInt(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    const bool hasSign = !text.empty() && (text[0] == '-' || text[0] == '+');
    int32_t sum = 0;
    for (int32_t i = hasSign ? 1 : 0; i < length; ++i) {
        // Each character is weighted by its place counted from the end of the whole text, e.g.
        // "-12": length 3, i=1 gives 1 * 10^1, i=2 gives 2 * 10^0, sum 12.
        const int32_t digit = static_cast<signed char>(text[i]) - '0';  // char was signed
        sum = WrappingAdd(sum, WrappingMultiply(digit, PowerOfTen(length - 1 - i)));
    }
    // Negating through unsigned makes the negation of INT32_MIN wrap instead of overflowing.
    if (hasSign && text[0] == '-') sum = static_cast<int32_t>(0u - static_cast<uint32_t>(sum));
    return sum;
}

std::string IntToText(int32_t value) {
    // Without this, zero's eight '0' places would all be trimmed, leaving an empty string.
    if (value == 0) return "0";
    std::string text(8, '0');
    for (int p = 0; p < 8; ++p) {
        const int32_t place = PowerOfTen(7 - p);
        // Each place takes the quotient by its power of ten and passes the remainder on, e.g. 305
        // fills "00000305", which is trimmed to "305".
        text[p] = static_cast<char>('0' + value / place);
        value %= place;
    }
    const auto first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace zorban
