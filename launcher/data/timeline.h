#pragma once

#include <cstdint>
#include <vector>

namespace miramu {

// A display frame, in ms: the shortest interval at which a data set's animations and
// blinking change. A faster change never reaches the screen and only keeps a core busy.
inline constexpr int kDisplayFrameMs = 16;
inline constexpr int kShortestDataIntervalMs = kDisplayFrameMs;

class TextFile;

// A timeline of slides that follows a sound (the title's "TITLE.DAT", the music player's
// previews in "TYPED.DAT"): one entry per data line `time,picture` (time in ms of the
// sound's position, picture 0 for none), closed by the time -1 and the picture 0, so that
// line Count() + 1 always exists.
struct Timeline {
    std::vector<std::int32_t> times{-1};
    std::vector<std::int32_t> pictures{0};

    int Count() const { return static_cast<int>(times.size()) - 1; }
    // Line j counts from 1; past the closing entry a time is -1 and a picture 0, so the
    // timeline can be asked about any line without a bounds check at each caller.
    std::int32_t TimeAt(int line) const;
    std::int32_t PictureAt(int line) const;
    // The first line j in 1 ... Count() with TimeAt(j) <= position < TimeAt(j + 1); 0 when
    // there is none (before the first line, after the last one, or no lines at all).
    int LineAt(std::int64_t position) const;
};

// How a line writes its picture: the title's is the rest of the line, a number; a music
// preview's is only the first four characters after the comma, "*" for none.
enum class TimelinePictures { Number, Preview };

// Comment and empty lines are skipped. A line that is not of the form raises DataError
// naming the file and the line.
Timeline ReadTimeline(const TextFile& file, TimelinePictures pictures);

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
