#include "data/music_timeline.h"

#include <string>

#include "data/timeline.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

constexpr std::size_t kPictureFieldLength = 4;

}  // namespace

// Mended: a line past the closing entry reads as closed instead of past the table, which a
// timeline without data lines reached at its first slide tick.
std::int32_t MusicTimeline::TimeAt(int line) const {
    return line >= 1 && line <= Count() + 1 ? times[line - 1] : -1;
}

std::int32_t MusicTimeline::PictureAt(int line) const {
    return line >= 1 && line <= Count() + 1 ? pictures[line - 1] : 0;
}

int MusicTimeline::LineAt(std::int64_t position) const {
    return TimelineLineAt(times, 0, position);
}

MusicTimeline ReadMusicTimeline(const QString& path) {
    MusicTimeline timeline;
    timeline.times.clear();
    timeline.pictures.clear();
    for (const TextLine& line : TextFile::Read(path).DataLines()) {
        Fields fields = line.Split();
        timeline.times.push_back(fields.NextInt());
        const std::string picture = fields.Rest().substr(0, kPictureFieldLength);
        timeline.pictures.push_back(picture == "*" ? 0 : fields.ToInt(picture));
    }
    timeline.times.push_back(-1);
    timeline.pictures.push_back(0);
    return timeline;
}

AnimationDurations ReadAnimationDurations(const QString& path) {
    AnimationDurations durations;
    int schedule = 0;
    for (const TextLine& line : TextFile::Read(path).DataLines()) {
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
