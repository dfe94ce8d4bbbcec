#include "data/timeline.h"

#include <string>

#include "platform/text_file.h"

namespace miramu {

int TimelineLineAt(const std::vector<std::int32_t>& times, int current, std::int64_t position) {
    const int ends = static_cast<int>(times.size());
    for (int line = current + 1; line < ends; ++line) {
        if (times[line - 1] <= position && position < times[line]) return line;
    }
    return current;
}

std::int64_t TimelineNextTime(const std::vector<std::int32_t>& times, int current) {
    // The last line's window ends at -1 and holds nothing, so only lines before it count.
    const int lastOpen = static_cast<int>(times.size()) - 2;
    if (current < 0 || current + 1 > lastOpen) return -1;
    return times[static_cast<std::size_t>(current)];
}

// Mended: a line past the closing entry reads as closed instead of past the table, which a
// timeline without data lines reached at its first slide tick.
std::int32_t Timeline::TimeAt(int line) const {
    return line >= 1 && line <= Count() + 1 ? times[line - 1] : -1;
}

std::int32_t Timeline::PictureAt(int line) const {
    return line >= 1 && line <= Count() + 1 ? pictures[line - 1] : 0;
}

int Timeline::LineAt(std::int64_t position) const {
    return TimelineLineAt(times, 0, position);
}

Timeline ReadTimeline(const TextFile& file, TimelinePictures pictures) {
    constexpr std::size_t kPreviewLength = 4;
    Timeline timeline;
    timeline.times.clear();
    timeline.pictures.clear();
    for (const TextLine& line : file.DataLines()) {
        Fields fields = line.Split();
        timeline.times.push_back(fields.NextInt());
        if (pictures == TimelinePictures::Number) {
            timeline.pictures.push_back(fields.RestInt());
        } else {
            const std::string preview = fields.Rest().substr(0, kPreviewLength);
            timeline.pictures.push_back(preview == "*" ? 0 : fields.ToInt(preview));
        }
    }
    timeline.times.push_back(-1);
    timeline.pictures.push_back(0);
    return timeline;
}

}  // namespace miramu
