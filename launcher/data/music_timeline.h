#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace miramu {

class TextFile;

// The music player's animation durations in "DAni.dat", and which pair of animations
// belongs to the hour of the day. Its preview timeline "TYPED.DAT" is a Timeline.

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
AnimationDurations ReadAnimationDurations(const TextFile& file);

// The schedule (1 ... 3) of an hour 0 ... 23: morning and noon 1, afternoon 2, evening and
// night 3.
int ScheduleForHour(int hour);

}  // namespace miramu
