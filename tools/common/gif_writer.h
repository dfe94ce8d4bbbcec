// Writing GIF files for the demo content: Qt reads GIF but cannot write it. Pictures with
// more than 256 colours are reduced by median cut; the output depends only on the pixels,
// so the content generators stay deterministic.
#pragma once

#include <QImage>

#include <filesystem>
#include <span>
#include <string>

namespace tools {

struct GifFrame {
    QImage image;
    int delayMs = 100;  // stored in hundredths of a second
};

// A still picture. On failure returns false with a message in `error` and leaves no file.
bool WriteGif(const std::filesystem::path& path, const QImage& image, std::string& error);

// An animation that loops for ever; every frame has the size of the first.
bool WriteGifAnimation(const std::filesystem::path& path, std::span<const GifFrame> frames,
                       std::string& error);

}  // namespace tools
