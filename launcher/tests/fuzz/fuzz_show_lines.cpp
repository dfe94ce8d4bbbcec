// A timed show's "TYPEC.DAT" on arbitrary bytes, line by line as the show reads it, without
// decoding the overlays the lines name.
#include <cstddef>
#include <cstdint>

#include "data/show_reader.h"
#include "fuzz_support.h"
#include "platform/data_error.h"

namespace miramu {

namespace {

bool Within(int number) {
    return number >= -kMaxRectExtent && number <= kMaxRectExtent;
}

}  // namespace

}  // namespace miramu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const TextFile file = FuzzTextFile(data, size);
    const QString folder = QStringLiteral("show/");
    for (const TextLine& line : file.DataLines()) {
        try {
            const ShowLine show = ReadShowLine(line, folder);
            Check(show.lineNumber == line.number && show.overlay.isNull());
            if (!show.blinks) {
                Check(show.overlayPath.isEmpty() && show.place.isNull());
                continue;
            }
            Check(show.overlayPath.startsWith(folder));
            Check(Within(show.place.x()) && Within(show.place.y()));
            Check(Within(show.place.width()) && Within(show.place.height()));
        } catch (const DataError&) {
        }
    }
    return 0;
}
