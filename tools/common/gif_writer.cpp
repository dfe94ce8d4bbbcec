/*
 * Encodes Qt images as GIF files through giflib. MakePalette counts the distinct colours of a
 * picture: up to 256 become the palette as they are, and more are reduced to at most 256 by
 * MedianCut; each pixel is then stored as the index of its nearest palette entry. GifFile wraps
 * one giflib handle, and its Put calls must follow PutScreen. After any failed call the Puts do
 * nothing, the first failure's text goes into the caller's error string, and the file is deleted
 * unless Finish closed it successfully. WriteGifAnimation checks its frames before creating the
 * file, then writes a loop extension and a delay before each frame.
 */
#include "common/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace tools {
namespace {

// 256 is the most a GIF colour table holds and the most indices one byte can address.
constexpr int kMaxColours = 256;

// colours holds at most 256 entries, so every index fits in one byte.
struct Palette {
    std::vector<QRgb> colours;
    std::vector<std::uint8_t> indices;  // one per pixel, row by row
};

// Channel 0 is red, 1 is green, and any other value is blue.
int Channel(QRgb colour, int channel) {
    return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
}

// A box of distinct colours with their pixel counts, cut in two at the weighted median of
// its widest channel until there are enough boxes; each box becomes its weighted mean.
std::vector<QRgb> MedianCut(std::vector<std::pair<QRgb, int>> colours) {
    using Box = std::vector<std::pair<QRgb, int>>;
    // Returns the channel with the largest max-minus-min spread and writes that spread to width.
    // On a tie the earlier channel wins, and a single colour gives width 0.
    const auto widestChannel = [](const Box& box, int& width) {
        int best = 0;
        width = -1;
        for (int channel = 0; channel < 3; ++channel) {
            const auto [low, high] = std::minmax_element(
                box.begin(), box.end(), [channel](const auto& a, const auto& b) {
                    return Channel(a.first, channel) < Channel(b.first, channel);
                });
            const int range = Channel(high->first, channel) - Channel(low->first, channel);
            if (range > width) {
                width = range;
                best = channel;
            }
        }
        return best;
    };
    std::vector<Box> boxes{std::move(colours)};
    // Each pass splits one box, so the loop ends at 256 boxes or when no box can be split.
    while (static_cast<int>(boxes.size()) < kMaxColours) {
        int chosen = -1;
        int chosenWidth = 0;
        int chosenChannel = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            int width = 0;
            const int channel = widestChannel(boxes[i], width);
            // Only boxes with more than one colour and a positive spread qualify; chosenWidth
            // starts at 0, so a zero spread never wins.
            if (boxes[i].size() > 1 && width > chosenWidth) {
                chosen = i;
                chosenWidth = width;
                chosenChannel = channel;
            }
        }
        if (chosen < 0) break;
        Box& box = boxes[chosen];
        // stable_sort keeps the map's colour order among equal channel values, so the split stays
        // deterministic.
        std::stable_sort(box.begin(), box.end(), [chosenChannel](const auto& a, const auto& b) {
            return Channel(a.first, chosenChannel) < Channel(b.first, chosenChannel);
        });
        long long total = 0;
        for (const auto& entry : box)
            total += entry.second;
        long long running = 0;
        // cut is the smallest number of leading colours whose pixels reach half of the total. With
        // counts 5, 1, 1 (total 7), the first colour alone gives 10 >= 7, so cut is 1. With counts
        // 1, 1, 6, no shorter prefix reaches half, and the loop ends at 3.
        std::size_t cut = 1;
        for (; cut < box.size(); ++cut) {
            running += box[cut - 1].second;
            if (running * 2 >= total) break;
        }
        // That case is clamped to 2, so the upper box always keeps at least one colour, just as
        // starting at 1 does for the lower box.
        cut = std::min(cut, box.size() - 1);
        Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> result;
    for (const Box& box : boxes) {
        std::array<long long, 3> sum{};
        long long count = 0;
        for (const auto& [colour, pixels] : box) {
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += Channel(colour, channel) * pixels;
            count += pixels;
        }
        // Rounded weighted mean: adding count / 2 before dividing rounds to the nearest value.
        // count is never 0, because every box keeps a colour with at least one pixel.
        result.push_back(qRgb(static_cast<int>((sum[0] + count / 2) / count),
                              static_cast<int>((sum[1] + count / 2) / count),
                              static_cast<int>((sum[2] + count / 2) / count)));
    }
    return result;
}

// Uses squared RGB distance, and a tie goes to the lower index. The start value 2^30 is above the
// largest possible distance, 3 * 255^2.
int Nearest(const std::vector<QRgb>& colours, QRgb colour) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        const int dr = qRed(colours[i]) - qRed(colour);
        const int dg = qGreen(colours[i]) - qGreen(colour);
        const int db = qBlue(colours[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

Palette MakePalette(const QImage& source) {
    // OR-ing in full alpha here and in the pixel pass below makes the histogram keys and the
    // lookups agree.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;  // ordered, so that the palette order is fixed
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[row[x] | 0xFF000000u];
    }
    Palette palette;
    // Up to 256 colours are kept exactly, so each one maps to its own index.
    if (static_cast<int>(histogram.size()) <= kMaxColours) {
        for (const auto& entry : histogram)
            palette.colours.push_back(entry.first);
    } else {
        palette.colours = MedianCut({histogram.begin(), histogram.end()});
    }
    // Each distinct colour is searched once, instead of once per pixel.
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    for (const auto& entry : histogram) {
        indexOf[entry.first] = static_cast<std::uint8_t>(Nearest(palette.colours, entry.first));
    }
    palette.indices.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            palette.indices.push_back(indexOf[row[x] | 0xFF000000u]);
        }
    }
    return palette;
}

// GIF colour tables have a power-of-two size of at least 2.
ColorMapObject* MakeColourMap(const std::vector<QRgb>& colours) {
    // Pads the table with black to the next power of two: 3 colours give 4 entries, 1 gives 2, and
    // 256 stays 256.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        entries[i] = {static_cast<GifByteType>(qRed(colours[i])),
                      static_cast<GifByteType>(qGreen(colours[i])),
                      static_cast<GifByteType>(qBlue(colours[i]))};
    }
    return GifMakeMapObject(size, entries.data());
}

class GifFile {
  public:
    GifFile(const std::filesystem::path& path, std::string& error) : path_(path), error_(error) {
        int code = 0;
        // With false as the second argument, giflib overwrites an existing file instead of
        // failing.
        file_ = EGifOpenFileName(path.c_str(), false, &code);
        // This sets failed_, so no later Put touches the null handle.
        if (file_ == nullptr) Fail(code);
    }
    // A file that was not finished is removed.
    ~GifFile() {
        // The handle is still open here only when Finish was not called or returned early after a
        // failure; the close error is then ignored.
        if (file_ != nullptr) EGifCloseFile(file_, nullptr);
        if (!finished_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // Closes the file; true when everything was written.
    bool Finish() {
        if (failed_) return false;
        int code = 0;
        const int result = EGifCloseFile(file_, &code);
        // Cleared so that the destructor never closes the handle a second time.
        file_ = nullptr;
        if (result != GIF_OK) {
            Fail(code);
            return false;
        }
        finished_ = true;
        return true;
    }

    void PutScreen(int width, int height) {
        if (failed_) return;
        // GIF89 is selected because the loop and graphics control extensions exist only in that
        // version.
        EGifSetGifVersion(file_, true);
        // Uses 8 bits of colour resolution, background index 0 and no global colour table, so each
        // image carries its own table.
        Check(EGifPutScreenDesc(file_, width, height, 8, 0, nullptr));
    }

    void PutLoopForever() {
        if (failed_) return;
        static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                                   'P', 'E', '2', '.', '0'};
        // NETSCAPE2.0 data: sub-block id 1, then the loop count as a little-endian 16-bit value,
        // where 0 means repeat forever.
        static const GifByteType kLoop[] = {1, 0, 0};
        Check(EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE));
        Check(EGifPutExtensionBlock(file_, sizeof kApplication, kApplication));
        Check(EGifPutExtensionBlock(file_, sizeof kLoop, kLoop));
        Check(EGifPutExtensionTrailer(file_));
    }

    void PutDelay(int delayMs) {
        if (failed_) return;
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        // GIF delays are in hundredths of a second, rounded to nearest: 125 ms gives 13 and 104 ms
        // gives 10.
        control.DelayTime = (delayMs + 5) / 10;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // Must come before PutImage, because a graphics control extension applies to the image
        // that follows it.
        Check(EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    }

    void PutImage(const QImage& image) {
        if (failed_) return;
        Palette palette = MakePalette(image);
        ColorMapObject* map = MakeColourMap(palette.colours);
        // The image is placed at 0,0, is not interlaced and carries its own colour table.
        Check(EGifPutImageDesc(file_, 0, 0, image.width(), image.height(), false, map));
        GifFreeMapObject(map);
        // Writes rows top to bottom from the row-by-row indices and stops at the first failed
        // line.
        for (int y = 0; y < image.height() && !failed_; ++y) {
            Check(EGifPutLine(file_,
                              palette.indices.data() + static_cast<std::size_t>(y) * image.width(),
                              image.width()));
        }
    }

  private:
    void Check(int result) {
        // giflib keeps the last error code in the handle.
        if (result != GIF_OK) Fail(file_->Error);
    }
    void Fail(int code) {
        // Only the first failure's message is kept.
        if (!failed_) error_ = path_.string() + ": " + GifErrorString(code);
        failed_ = true;
    }

    std::filesystem::path path_;
    // A reference to the caller's string, which must outlive this object.
    std::string& error_;
    GifFileType* file_ = nullptr;
    bool failed_ = false;
    bool finished_ = false;
};

}  // namespace

bool WriteGif(const std::filesystem::path& path, const QImage& image, std::string& error) {
    GifFile file(path, error);
    file.PutScreen(image.width(), image.height());
    file.PutImage(image);
    return file.Finish();
}

bool WriteGifAnimation(const std::filesystem::path& path, std::span<const GifFrame> frames,
                       std::string& error) {
    // Both checks run before GifFile opens the path, so these failures leave no file at all.
    if (frames.empty()) {
        error = path.string() + ": an animation needs at least one frame";
        return false;
    }
    const QSize size = frames.front().image.size();
    for (const GifFrame& frame : frames) {
        if (frame.image.size() != size) {
            error = path.string() + ": the frames differ in size";
            return false;
        }
    }
    GifFile file(path, error);
    file.PutScreen(size.width(), size.height());
    file.PutLoopForever();
    for (const GifFrame& frame : frames) {
        file.PutDelay(frame.delayMs);
        file.PutImage(frame.image);
    }
    return file.Finish();
}

}  // namespace tools
