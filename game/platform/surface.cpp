/*
 * Wraps an owned SDL surface in RGB565 and frees it in the destructor. Pixel access goes through
 * Row, which steps by the surface's pitch. BlitKeyed hands its checked rectangles to SDL, which
 * applies the colour key that SetColorKey installs. BlitScaled copies by hand using key_ instead.
 * EncodeBmp writes the surface into a memory buffer through SDL.
 */
#include "platform/surface.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl_handles.h"

namespace zorban::platform {

namespace {

// Demands a non-empty rectangle lying wholly inside: {0,0,10,10} passes in a 10×10 surface, while
// {5,5,5,8} fails as empty.
bool Inside(const Rect& rect, int width, int height) {
    return rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height &&
           rect.left < rect.right && rect.top < rect.bottom;
}

}  // namespace

std::unique_ptr<Surface> Surface::Create(int width, int height) {
    // Non-positive sizes give null. The constructor is private, so Create is the only way to build
    // a Surface.
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
    if (surface == nullptr) return nullptr;
    return std::unique_ptr<Surface>(new Surface(surface));
}

SDL_Surface* SdlSurface(const Surface& surface) {
    return surface.surface_;
}

Surface::~Surface() {
    SDL_FreeSurface(surface_);
}

int Surface::Width() const {
    return surface_->w;
}
int Surface::Height() const {
    return surface_->h;
}

// y is not checked; callers keep 0 <= y < Height().
uint16_t* Surface::Row(int y) {
    return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                       y * surface_->pitch);
}

const uint16_t* Surface::Row(int y) const {
    return reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                             y * surface_->pitch);
}

uint16_t Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return Row(y)[x];
}

void Surface::SetPixel(int x, int y, uint16_t value) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Row(y)[x] = value;
}

void Surface::Fill(uint16_t value) {
    SDL_FillRect(surface_, nullptr, value);
}

void Surface::FillRect(const Rect& rect, uint16_t value) {
    SDL_Rect area{rect.left, rect.top, rect.Width(), rect.Height()};
    if (area.w <= 0 || area.h <= 0) return;
    SDL_FillRect(surface_, &area, value);  // SDL clips to the surface
}

void Surface::SetColorKey(uint16_t key) {
    key_ = key;
    // SDL skips source pixels equal to the key when this surface is the source of SDL_BlitSurface.
    SDL_SetColorKey(surface_, SDL_TRUE, key);
}

uint16_t Surface::ColorKey() const {
    return key_;
}

bool Surface::BlitKeyed(const Surface& source, const Rect& sourceRect, int x, int y) {
    if (!Inside(sourceRect, source.Width(), source.Height())) return false;
    const Rect dest{x, y, x + sourceRect.Width(), y + sourceRect.Height()};
    // Both rectangles are checked first, so SDL never has to clip. A 16-wide copy placed at x =
    // Width() - 8 is refused.
    if (!Inside(dest, Width(), Height())) return false;
    SDL_Rect from{sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height()};
    // SDL ignores the destination's width and height for an unscaled blit. A surface that never
    // had SetColorKey called has no SDL key, so every pixel is copied.
    SDL_Rect to{x, y, 0, 0};
    return SDL_BlitSurface(source.surface_, &from, surface_, &to) == 0;
}

bool Surface::BlitScaled(const Surface& source, const Rect& sourceRect, const Rect& destRect,
                         bool keyed) {
    if (!Inside(sourceRect, source.Width(), source.Height())) return false;
    if (destRect.left >= destRect.right || destRect.top >= destRect.bottom) return false;
    // Scale as for the whole destination, draw only the part inside this surface.
    const int64_t sourceWidth = sourceRect.Width(), sourceHeight = sourceRect.Height();
    // 64-bit sizes keep the products dx * sourceWidth from overflowing.
    const int64_t destWidth = int64_t{destRect.right} - destRect.left;
    const int64_t destHeight = int64_t{destRect.bottom} - destRect.top;
    const int firstX = std::max(destRect.left, 0), lastX = std::min(destRect.right, Width());
    const int firstY = std::max(destRect.top, 0), lastY = std::min(destRect.bottom, Height());
    // Source column of each destination column: floor(dx * sourceWidth / destWidth), kept
    // as a quotient and remainder that grow by one step per column instead of dividing.
    const int64_t firstDx = firstX - destRect.left;
    // Example: sourceWidth 3 and destWidth 5 give step 0 and remainder step 3, so columns 0 to 4
    // read source columns 0, 0, 1, 1, 2.
    const int64_t columnStep = sourceWidth / destWidth, remainderStep = sourceWidth % destWidth;
    for (int y = firstY; y < lastY; ++y) {
        const int64_t dy = int64_t{y} - destRect.top;
        const uint16_t* from =
            source.Row(sourceRect.top + int(dy * sourceHeight / destHeight)) + sourceRect.left;
        uint16_t* to = Row(y);
        int64_t column = firstDx * sourceWidth / destWidth;
        int64_t remainder = firstDx * sourceWidth % destWidth;
        for (int x = firstX; x < lastX; ++x) {
            const uint16_t pixel = from[column];
            // key_ is 0 until SetColorKey is called, so a keyed copy then leaves out black pixels.
            if (!keyed || pixel != source.key_) to[x] = pixel;
            column += columnStep;
            remainder += remainderStep;
            if (remainder >= destWidth) {
                remainder -= destWidth;
                ++column;
            }
        }
    }
    return true;
}

std::vector<uint8_t> Surface::EncodeBmp() const {
    // Room for 32 bits a pixel, row padding and the largest header.
    std::vector<uint8_t> bytes((static_cast<size_t>(surface_->w) * 4 + 4) * surface_->h + 2048);
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (memory == nullptr) return {};
    const bool saved = SDL_SaveBMP_RW(surface_, memory, 0) == 0;
    // The stream position after saving is the number of bytes written, and the buffer is cut to
    // that length.
    const Sint64 size = SDL_RWtell(memory);
    SDL_RWclose(memory);
    if (!saved || size <= 0) return {};
    bytes.resize(static_cast<size_t>(size));
    return bytes;
}

}  // namespace zorban::platform
