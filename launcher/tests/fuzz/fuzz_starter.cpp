// A starter item's "TYPEE.DAT" on arbitrary bytes: the last data line's mode and target.
#include <cstddef>
#include <cstdint>

#include "data/starter_reader.h"
#include "fuzz_support.h"
#include "platform/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    // Any value will do, as long as it comes back unchanged from a file with no data lines.
    constexpr int kPreviousMode = 7;
    try {
        const StarterTarget target = ReadStarterTarget(file, kPreviousMode);
        const std::vector<TextLine> lines = file.DataLines();
        if (lines.empty()) {
            Check(target.mode == kPreviousMode && target.path.isEmpty() && target.lineNumber == 0);
        } else {
            Check(target.lineNumber == lines.back().number);
        }
    } catch (const DataError&) {
    }
    return 0;
}
