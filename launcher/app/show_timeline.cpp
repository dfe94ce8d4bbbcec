/*
 * Scans the lines after `current` for the first whose window [times[line - 1], times[line]) holds
 * `position`, and keeps `current` when none does.
 */
#include "app/show_timeline.h"

namespace miramu {

int TimelineLineAt(const std::vector<std::int32_t>& times, int current, std::int64_t position) {
    const int ends = static_cast<int>(times.size());
    // The last line's window ends at the closing -1, which no position is below, so the last line
    // is never returned.
    for (int line = current + 1; line < ends; ++line) {
        if (times[line - 1] <= position && position < times[line]) return line;
    }
    return current;
}

}  // namespace miramu
