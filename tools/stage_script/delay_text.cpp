/*
 * Converts delays between seconds written as text and twentieths of a second. ParseDelay strips an
 * optional 's', refuses signs and non-digits, reads whole seconds and the first three decimals as
 * milliseconds, checks the 12.75 s limit and rounds. FormatDelay prints a count of twentieths with
 * two decimals that parse back to the same count.
 */
#include "stage_script/delay_text.h"

#include <cstdio>

namespace tools::stage_script {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::variant<int, std::string> ParseDelay(std::string_view text) {
    std::string_view number = text;
    // The suffix goes first, so a lone 's' leaves nothing and is refused below as not a number.
    if (!number.empty() && (number.back() == 's' || number.back() == 'S')) number.remove_suffix(1);
    if (!number.empty() && number.front() == '-') return std::string("is negative");

    const std::size_t point = number.find('.');
    std::string_view whole = number.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    const bool allDigits = [&] {
        for (char c : whole)
            if (!IsDigit(c)) return false;
        for (char c : fraction)
            if (!IsDigit(c)) return false;
        return true;
    }();
    if (!allDigits || (whole.empty() && fraction.empty())) {
        return std::string("is not a number of seconds");
    }

    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    // Only the first three decimals decide the rounding: the halfway points between
    // twentieths are multiples of 0.025 s; later digits only matter at 12.75 itself.
    int milliseconds = 0;
    // Missing decimals count as zeros: '.5' gives 500 ms and '.05' gives 50.
    for (std::size_t i = 0; i < 3; ++i) {
        milliseconds = milliseconds * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    const bool moreBeyond =
        fraction.size() > 3 && fraction.substr(3).find_first_not_of('0') != std::string_view::npos;
    int seconds = 0;
    for (char c : whole) {
        seconds = seconds * 10 + (c - '0');
        // Checking inside the loop stops long digit strings before the int can overflow: '130'
        // fails at 13.
        if (seconds > 12) return std::string("is longer than 12.75 s");
    }
    const int total = seconds * 1000 + milliseconds;
    if (total > 12750 || (total == 12750 && moreBeyond)) {
        return std::string("is longer than 12.75 s");
    }
    // Adding 25 ms before dividing by 50 rounds halves up: 12.75 s gives 240 + 775 / 50 = 255.
    return seconds * 20 + (milliseconds + 25) / 50;
}

// Whole seconds, then the remaining twentieths times 5 as hundredths: 3 gives '0.15' and 255 gives
// '12.75'.
std::string FormatDelay(int twentieths) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", twentieths / 20, (twentieths % 20) * 5);
    return text;
}

}  // namespace tools::stage_script
