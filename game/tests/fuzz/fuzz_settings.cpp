#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/settings.h"

namespace zorban {

// Any text parses, with warnings that name the file and line; writing the display's values
// into it keeps it a settings file that reads them back.
}  // namespace zorban

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorban;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SettingsReading reading = ParseSettings(text, "fuzz.ini");
    for (const std::string& warning : reading.warnings)
        if (warning.rfind("fuzz.ini:", 0) != 0) __builtin_trap();
    const std::string updated = WithDisplaySettings(text, size % 2 == 0, 1 + size % 16);
    const Settings reread = ParseSettings(updated, "fuzz.ini").settings;
    if (reread.fullscreen != (size % 2 == 0) || reread.scale != static_cast<int>(1 + size % 16))
        __builtin_trap();
    return 0;
}
