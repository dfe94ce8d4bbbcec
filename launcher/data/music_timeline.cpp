#include "data/music_timeline.h"

#include "platform/text_file.h"

namespace miramu {

AnimationDurations ReadAnimationDurations(const TextFile& file) {
    AnimationDurations durations;
    int schedule = 0;
    for (const TextLine& line : file.DataLines()) {
        // Mended: there are three schedules; lines after the third are ignored instead of
        // being written past the table.
        if (++schedule > kScheduleCount) break;
        Fields fields = line.Split();
        AnimationPair pair;
        pair.first = fields.NextInt();
        pair.second = fields.RestInt();
        durations[schedule] = pair;
    }
    return durations;
}

int ScheduleForHour(int hour) {
    if (hour >= 6 && hour <= 14) return 1;
    if (hour >= 15 && hour <= 18) return 2;
    return 3;
}

}  // namespace miramu
