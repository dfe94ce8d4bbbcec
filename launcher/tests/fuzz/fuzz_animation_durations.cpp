// The music player's "DAni.dat" on arbitrary bytes: at most one pair of animation
// durations per time of day, whatever the file's length.
#include <cstddef>
#include <cstdint>

#include "data/music_timeline.h"
#include "fuzz_support.h"
#include "platform/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    try {
        const AnimationDurations durations = ReadAnimationDurations(file);
        Check(!durations[0]);
        const std::size_t lines = file.DataLines().size();
        for (std::size_t s = 1; s < durations.size(); ++s)
            Check(durations[s].has_value() == (s <= lines));
        for (const auto& pair : durations) {
            if (pair && pair->Alternates()) Check(pair->first > 0 && pair->second > 0);
        }
    } catch (const DataError&) {
    }
    return 0;
}
