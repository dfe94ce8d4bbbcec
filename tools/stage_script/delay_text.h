// Delays in the text form are seconds ("1.5", "0.05", "12.75", optionally with an "s"),
// stored as twentieths of a second in one byte. A value is rounded to the nearest
// twentieth, an exact half upward (0.025 s becomes 1, 0.074 s becomes 1, 0.075 s
// becomes 2); values below 0 or above 12.75 s are refused, because they do not fit.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tools::stage_script {

constexpr int kMaxDelayTwentieths = 255;

// The delay in twentieths, or a message saying why the text is not one.
std::variant<int, std::string> ParseDelay(std::string_view text);

// Twentieths 0..255 as seconds with two decimals: 0.00 .. 12.75. Exact, so parsing the
// result gives the same number back.
std::string FormatDelay(int twentieths);

}  // namespace tools::stage_script
