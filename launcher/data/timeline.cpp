#include "data/timeline.h"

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

TitleTimeline ReadTitleTimeline(const QString& path) {
    TitleTimeline timeline;
    timeline.times.clear();
    timeline.pictures.clear();
    for (const TextLine& line : TextFile::Read(path).DataLines()) {
        Fields fields = line.Split();
        timeline.times.push_back(fields.NextInt());
        timeline.pictures.push_back(fields.RestInt());
    }
    timeline.times.push_back(-1);
    timeline.pictures.push_back(0);
    return timeline;
}

}  // namespace miramu
