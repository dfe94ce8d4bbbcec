#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace miramu {

// The music player's data files: the preview timeline of "TYPED.DAT", the animation
// durations of "DAni.dat", and which pair of animations belongs to the hour of the day.

// One entry per data line `time,picture` of "TYPED.DAT" (time in ms, picture 0 for none),
// closed by the time -1 and the picture 0, so that line count + 1 always exists.
struct MusicTimeline {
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

// Comment and empty lines are skipped. Of the text after the first comma only the first
// four characters count: "*" is no preview, anything else must be a number. A line that is
// not of this form raises DataError naming the file and the line.
MusicTimeline ReadMusicTimeline(const QString& path);

// How long each animation of a schedule's pair runs, in ms: the schedule's own first, then
// the one three numbers above it.
struct AnimationPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
    // A duration of 0 or less would make the alternation spin; such a pair stays on its first
    // animation.
    bool Alternates() const { return first > 0 && second > 0; }
};
inline constexpr int kScheduleCount = 3;
// Index s (1 ... 3) holds data line s of "DAni.dat", empty when the file has fewer lines.
using AnimationDurations = std::array<std::optional<AnimationPair>, kScheduleCount + 1>;
AnimationDurations ReadAnimationDurations(const QString& path);

// The schedule (1 ... 3) of an hour 0 ... 23: morning and noon 1, afternoon 2, evening and
// night 3.
int ScheduleForHour(int hour);

}  // namespace miramu
