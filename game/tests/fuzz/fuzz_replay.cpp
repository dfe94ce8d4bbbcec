#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/replay.h"

namespace zorban {

// Any text either parses into a replay whose runs are all in range, or gives a message
// naming the line.
}  // namespace zorban

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorban;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto result = ParseReplay(text, "fuzz.txt");
    if (result.replay) {
        ReplayCursor cursor(*result.replay);
        for (int i = 0; i < 64 && !cursor.AtEnd(); ++i)
            cursor.Advance();
        (void)InputSetText(result.replay->runs.empty() ? 0 : result.replay->runs[0].inputs);
    } else if (result.error.rfind("fuzz.txt:", 0) != 0) {
        __builtin_trap();
    }
    return 0;
}
