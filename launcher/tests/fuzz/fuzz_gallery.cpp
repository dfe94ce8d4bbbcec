// The gallery's text files on arbitrary bytes: entries with missing closing lines and
// bad numbers, step durations, picture lists and the chosen entry.
#include <cstddef>
#include <cstdint>

#include "data/gallery_reader.h"
#include "fuzz_support.h"
#include "platform/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    GalleryEntries entries;
    try {
        ParseGalleryEntries(file, entries);
    } catch (const DataError&) {
    }
    Check(entries.Read() <= entries.counted);
    for (int judge = 0; judge < 3; ++judge) {
        Check(static_cast<int>(entries.scores[judge].size()) == entries.Read());
        Check(static_cast<int>(entries.comments[judge].size()) == entries.Read());
    }
    try {
        ParseStepDurations(file);
    } catch (const DataError&) {
    }
    const int entryCount = static_cast<int>(size % 17);
    Check(ParsePictureLists(file, entryCount).size() == static_cast<std::size_t>(entryCount) + 1);
    try {
        ParseChosenEntry(file);
    } catch (const DataError&) {
    }
    return 0;
}
