#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace zorban::platform {

// Left, top, right, bottom; right and bottom exclusive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The 16-bit value of a colour: each channel truncated to 5, 6 and 5 bits, as the old
// display converted pictures. Near-black colours therefore become 0, like black.
constexpr uint16_t ToRgb565(int red, int green, int blue) {
    return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

// An off-screen picture in the display's 16-bit RGB565 format.
class Surface {
  public:
    static std::unique_ptr<Surface> Create(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const;
    int Height() const;
    uint16_t Pixel(int x, int y) const;           // 0 outside
    void SetPixel(int x, int y, uint16_t value);  // ignored outside
    uint16_t* Row(int y);
    const uint16_t* Row(int y) const;

    void Fill(uint16_t value);
    void FillRect(const Rect& rect, uint16_t value);  // clipped to the surface

    // Source colour key: pixels equal to it are left out of keyed copies.
    void SetColorKey(uint16_t key);
    uint16_t ColorKey() const;

    // Copies `source` rectangle to (x, y) of this surface, leaving out key pixels. Like
    // the old blitter, refuses (returns false, draws nothing) when the rectangle does not
    // lie wholly inside the source or the destination.
    bool BlitKeyed(const Surface& source, const Rect& sourceRect, int x, int y);
    // Scaled copy of `sourceRect` onto `destRect`, nearest-neighbour, clipped to this
    // surface (the scale stays that of the whole rectangles). With `keyed` the source's key
    // pixels are left out; without, every pixel is copied. Refuses empty rectangles and a
    // source rectangle that reaches outside the source.
    bool BlitScaled(const Surface& source, const Rect& sourceRect, const Rect& destRect,
                    bool keyed);

    // The surface as the bytes of a BMP file (empty when it cannot be encoded); the caller
    // writes them, so that a failed write is seen and leaves no partial file.
    std::vector<uint8_t> EncodeBmp() const;

    // Lost contents: the old display could take a surface's memory away; ours only when a
    // test asks, so that the recovery path can be exercised.
    bool IsLost() const { return lost_; }
    void MarkLost() { lost_ = true; }
    void Restore() { lost_ = false; }

  private:
    friend SDL_Surface* SdlSurface(const Surface& surface);

    explicit Surface(SDL_Surface* surface) : surface_(surface) {}
    SDL_Surface* surface_;
    uint16_t key_ = 0;
    bool lost_ = false;
};

}  // namespace zorban::platform
