// The demo gallery (item folder 1, type A): five entries with drawn illustrations, their
// title plates and descriptions, the judges' scores and comments, the page's background and
// pictures, the viewer's pictures (one JPEG larger than a screen), the step durations of the
// judging show and the gallery music.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteGallery(const std::filesystem::path& folder);

}  // namespace tools::launcher_data
