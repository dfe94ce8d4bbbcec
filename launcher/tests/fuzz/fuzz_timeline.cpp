// The slide timelines on arbitrary bytes, read both ways a picture is written (the title's
// numbers, the music player's previews), then asked about lines and positions the way the
// screens ask: the closing entry always exists and a lookup never leaves the table.
#include <cstddef>
#include <cstdint>

#include "data/timeline.h"
#include "fuzz_support.h"
#include "platform/data_error.h"

namespace miramu {

namespace {

void Walk(const Timeline& timeline, std::int64_t position) {
    const int count = timeline.Count();
    Check(count >= 0 && timeline.pictures.size() == timeline.times.size());
    Check(timeline.TimeAt(count + 1) == -1 && timeline.PictureAt(count + 1) == 0);
    Check(timeline.TimeAt(count + 2) == -1 && timeline.PictureAt(-1) == 0);
    const int line = timeline.LineAt(position);
    Check(line >= 0 && line <= count);
    for (int current = 0; current <= count; ++current) {
        const int next = TimelineLineAt(timeline.times, current, position);
        Check(next >= current && next <= count);
        const std::int64_t nextTime = TimelineNextTime(timeline.times, current);
        Check(nextTime == -1 || nextTime == timeline.times[static_cast<std::size_t>(current)]);
    }
}

}  // namespace

}  // namespace miramu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    // A position from the input's own bytes, so that the lookups meet its times.
    std::int64_t position = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i)
        position = position * 256 + data[i];
    for (const TimelinePictures pictures : {TimelinePictures::Number, TimelinePictures::Preview}) {
        try {
            Walk(ReadTimeline(file, pictures), position);
        } catch (const DataError&) {
        }
    }
    return 0;
}
