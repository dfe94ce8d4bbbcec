// Mended: F12 saves a screenshot; the original had no way to keep a picture of the game.
#include "platform/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/surface.h"

namespace zorban::platform {

namespace {

// A 5- or 6-bit channel widened to 8 bits the way displays do: its top bits repeat below.
uint8_t Widen(uint32_t value, int bits) {
    // Example: the 5-bit value 31 gives 248 | 7 = 255, and 16 gives 128 | 4 = 132; the 6-bit value
    // 63 gives 252 | 3 = 255.
    return static_cast<uint8_t>((value << (8 - bits)) | (value >> (2 * bits - 8)));
}

// Copies width * 2 bytes per row through Row, which honours each surface's pitch. The worker then
// reads this copy while the game keeps drawing on the original.
std::unique_ptr<Surface> Copy(const Surface& picture) {
    auto copy = Surface::Create(picture.Width(), picture.Height());
    if (!copy) return nullptr;
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(copy->Row(y), picture.Row(y), sizeof(uint16_t) * picture.Width());
    return copy;
}

// Each output pixel reads source pixel (x / scale, y / scale); at scale 3, output row 7 reads
// source row 2. The caller frees the returned surface.
SDL_Surface* Enlarged(const Surface& picture, int scale) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, picture.Width() * scale, picture.Height() * scale, 24, SDL_PIXELFORMAT_RGB24);
    if (out == nullptr) return nullptr;
    for (int y = 0; y < out->h; ++y) {
        const uint16_t* source = picture.Row(y / scale);
        uint8_t* target = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            const uint16_t pixel = source[x / scale];
            *target++ = Widen(pixel >> 11, 5);
            *target++ = Widen((pixel >> 5) & 0x3F, 6);
            *target++ = Widen(pixel & 0x1F, 5);
        }
    }
    return out;
}

// Keeps only the first line. When there is no line break, npos keeps the whole text.
std::string TrimmedLine(const std::string& text) {
    const auto end = text.find_first_of("\r\n");
    return text.substr(0, end);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure as false instead of throwing.
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    return text;
}

// "zorban-STAMP.png", or with "-2", "-3", ... when several fall in one second.
std::string FreeName(const std::string& folder, const std::string& stamp) {
    const std::filesystem::path base = std::filesystem::path(folder) / ("zorban-" + stamp);
    std::string path = base.string() + ".png";
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error) && n < 1000; ++n)
        path = base.string() + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace

bool SavePng(const Surface& picture, int scale, const std::string& path) {
    if (scale < 1) return false;
    SDL_Surface* enlarged = Enlarged(picture, scale);
    if (enlarged == nullptr) return false;
    // Writing to ".part" and then renaming means the final name only ever holds a complete file.
    // On any failure the partial file is removed.
    const std::string partial = path + ".part";
    bool saved = IMG_SavePNG(enlarged, partial.c_str()) == 0;
    SDL_FreeSurface(enlarged);
    std::error_code error;
    if (saved) std::filesystem::rename(partial, path, error);
    if (!saved || error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

std::string PicturesFolder() {
    // The desktop's own tool knows where the user keeps pictures, in every language.
    if (std::FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r")) {
        char line[4096];
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        pclose(pipe);
        if (read && IsFolder(TrimmedLine(line))) return TrimmedLine(line);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && IsFolder(home)) return home;
    return ".";
}

ScreenshotWriter::~ScreenshotWriter() {
    // Joins the worker, since destroying a joinable std::thread terminates the program.
    Finish();
}

void ScreenshotWriter::Take(const Surface& picture, int scale, const std::string& folder) {
    // The copy is taken before waiting for the previous worker, so the picture is the one at the
    // moment of the call. A failed copy drops the screenshot without a message.
    std::shared_ptr<Surface> copy = Copy(picture);
    if (!copy) return;
    // Assigning to a joinable std::thread terminates, so any earlier worker is joined first.
    Finish();
    // The time stamp is taken now on the calling thread; the folder lookup and the write happen on
    // the worker.
    worker_ = std::thread([copy, scale, folder, stamp = TimeStamp()] {
        const std::string path = FreeName(folder.empty() ? PicturesFolder() : folder, stamp);
        if (SavePng(*copy, scale, path))
            std::fprintf(stderr, "zorban: screenshot saved to %s\n", path.c_str());
        else
            std::fprintf(stderr, "zorban: %s: cannot save the screenshot\n", path.c_str());
    });
}

void ScreenshotWriter::Finish() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace zorban::platform
