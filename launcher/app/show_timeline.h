#pragma once

#include <cstdint>
#include <vector>

namespace miramu {

// A timeline of slides that follows a sound (the title, the timed show, the music player's
// previews): `times` holds the start of each line, in ms of the sound's position, then -1,
// which closes the last line's window; line k (1-based) owns the window from times[k - 1]
// up to times[k]. Returns the line whose window holds `position`, searching only after
// `current` (0: before the first line); `current` when none does.
//
// Mended: a position that passed several boundaries between two looks (a stalled or
// seeking sound) lands on the line whose window holds it; stepping only to the next
// window stopped the slides for the rest of the sound.
int TimelineLineAt(const std::vector<std::int32_t>& times, int current, std::int64_t position);

// The time at which the line after `current` takes over; -1 when no later line can hold a
// position.
std::int64_t TimelineNextTime(const std::vector<std::int32_t>& times, int current);

}  // namespace miramu
