#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace miramu {

// A display frame, in ms: the shortest interval at which a data set's animations and
// blinking change. A faster change never reaches the screen and only keeps a core busy.
inline constexpr int kDisplayFrameMs = 16;
inline constexpr int kShortestDataIntervalMs = kDisplayFrameMs;

// "TITLE.DAT": one data line `time,picture` per slide (time in ms of "TITLE.WAV"), closed
// by the time -1 and the picture 0. A line that is not of this form raises DataError.
struct TitleTimeline {
    std::vector<std::int32_t> times{-1};
    std::vector<std::int32_t> pictures{0};
    int Count() const { return static_cast<int>(times.size()) - 1; }
};
TitleTimeline ReadTitleTimeline(const QString& path);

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
