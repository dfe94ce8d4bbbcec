#pragma once

#include <cstdint>
#include <vector>

namespace miramu {

// A timeline of slides that follows a sound: `times` holds the start of each line, in ms
// of the sound's position, then -1, which closes the last line's window; line k (1-based)
// owns the window from times[k - 1] up to times[k]. Returns the line whose window holds
// `position`, searching only after `current` (0: before the first line); `current` when
// none does.
//
// Mended: a position that passed several boundaries between two looks (a stalled or
// seeking sound) lands on the line whose window holds it; stepping only to the next
// window stopped the slides for the rest of the sound.
int TimelineLineAt(const std::vector<std::int32_t>& times, int current, std::int64_t position);

}  // namespace miramu
