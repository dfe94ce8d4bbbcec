// The digit sheet of the counters: big digits for the score (and the result screen),
// the plate that the small counters sit on, and the small digits.
#pragma once

#include <QImage>

namespace tools::game_data {

QImage DrawDigitSheet();

}  // namespace tools::game_data
