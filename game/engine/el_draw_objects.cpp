// elDraw's picture side: the picture table, loading, the clipped keyed draw, rectangles.
#include <algorithm>
#include <cstring>

#include "engine/bmp_reader.h"
#include "engine/el_draw.h"
#include "engine/el_draw_detail.h"
#include "engine/error_box.h"
#include "engine/file_bytes.h"
#include "engine/program_folder.h"

namespace zorban::elDraw {

ObjectEntry objects[kObjectCount];
int32_t clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;

namespace {

constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kCannotRead = "BMPファイルを読み込めません";

// A colour 0x00BBGGRR as the display stores it.
uint16_t DisplayValue(int32_t colour) {
    return platform::ToRgb565(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The picture file `name` below the program folder, keyed with `keyColour`. Because the
// key is compared with converted pixels, every colour that converts to the key's 16-bit
// value is transparent: near-black pixels vanish along with black.
std::unique_ptr<platform::Surface> LoadPicture(const std::string& name, int32_t keyColour) {
    const auto bytes = ReadWholeFile(ProgramFolder() + name);
    if (!bytes) return nullptr;
    const auto picture = ReadBmp(bytes->data(), bytes->size());
    if (!picture) return nullptr;
    auto surface = platform::Surface::Create(picture->width, picture->height);
    if (!surface) return nullptr;
    for (int y = 0; y < picture->height; ++y)
        std::memcpy(surface->Row(y), picture->pixels.data() + size_t(y) * picture->width,
                    size_t(picture->width) * sizeof(uint16_t));
    surface->SetColorKey(DisplayValue(keyColour));
    return surface;
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kObjectCount;
}

const platform::Surface* PictureOf(int slot) {
    return ValidSlot(slot) ? objects[slot].surface.get() : nullptr;
}

// Fills the part of the rectangle that lies on `target`.
void FillClipped(platform::Surface& target, int64_t left, int64_t top, int64_t right,
                 int64_t bottom, uint16_t value) {
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, target.Width());
    bottom = std::min<int64_t>(bottom, target.Height());
    if (left >= right || top >= bottom) return;
    target.FillRect(platform::Rect{int(left), int(top), int(right), int(bottom)}, value);
}

}  // namespace

namespace detail {

int SwapObjectKeyed(const std::string& name, int slot, int32_t keyColour) {
    constexpr const char* kWhere = "elDraw::SwapObject";
    if (name.size() > kMaxNameLength) return elSystem::Error(kWhere, kNameTooLong, name);
    // Mended: a failed load leaves its caller's slot variable at 0, and a later swap into
    // that "slot" replaced Buffer (which the stretched draw then scribbled over) or Screen.
    // The two surfaces are never replaced: the picture is missing, as after any failed load.
    if (!ValidSlot(slot) || slot <= kScreenSlot) return 0;
    ObjectEntry& entry = objects[slot];
    entry.surface.reset();
    entry.name = name;
    entry.surface = LoadPicture(name, keyColour);
    if (!entry.surface) return elSystem::Error(kWhere, kCannotRead, name);
    entry.keyColour = keyColour;
    return 1;
}

}  // namespace detail

int LoadObject(const std::string& name) {
    constexpr const char* kWhere = "elDraw::LoadObject";
    if (name.size() > kMaxNameLength) return elSystem::Error(kWhere, kNameTooLong, name);
    int slot = kScreenSlot + 1;
    while (slot < kObjectCount && !objects[slot].name.empty())
        ++slot;
    if (slot == kObjectCount) return elSystem::Error(kWhere, "オブジェクト数が多すぎます", name);
    ObjectEntry& entry = objects[slot];
    entry.name = name;
    entry.surface = LoadPicture(name, 0);
    if (!entry.surface) return elSystem::Error(kWhere, kCannotRead, name);
    entry.keyColour = 0;
    return slot;
}

int SwapObject(const std::string& name, int slot) {
    return detail::SwapObjectKeyed(name, slot, 0);
}

void SetClip(int left, int top, int right, int bottom) {
    clipLeft = left;
    clipTop = top;
    clipRight = right;
    clipBottom = bottom;
}

// The right and bottom edges are clipped before the left and top ones move x and y.
void DrawObject(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    if (!detail::Traced(DrawCall::Kind::Object, {x, y, slot, srcLeft, srcTop, srcRight, srcBottom}))
        return;
    platform::Surface* target = BackSurface();
    const platform::Surface* source = PictureOf(slot);
    if (target == nullptr || source == nullptr) return;
    int64_t left = srcLeft, top = srcTop, right = srcRight, bottom = srcBottom;
    int64_t destX = x, destY = y;
    if (right - left + destX > clipRight) right = clipRight - destX + left;
    if (bottom - top + destY > clipBottom) bottom = clipBottom - destY + top;
    if (destX < clipLeft) {
        left += clipLeft - destX;
        destX = clipLeft;
    }
    if (destY < clipTop) {
        top += clipTop - destY;
        destY = clipTop;
    }
    if (right <= left || bottom <= top) return;
    if (target->IsLost() || source->IsLost()) {
        Restore();
        return;
    }
    // Mended: a rectangle that leaves the picture draws nothing at all, as the old blitter
    // refused it, where clipping it would draw a part.
    if (left < 0 || top < 0 || right > source->Width() || bottom > source->Height()) return;
    target->BlitKeyed(*source, platform::Rect{int(left), int(top), int(right), int(bottom)},
                      int(destX), int(destY));
}

// The outline is a pen of `lineWidth` pixels centred on the edges (left, top) to
// (right - 1, bottom - 1); the inside is filled. A width below 1 draws a 1-pixel outline.
void DrawRect(int left, int top, int right, int bottom, int32_t fillColour, int32_t lineColour,
              int lineWidth) {
    if (!detail::Traced(DrawCall::Kind::Rect,
                        {left, top, right, bottom, fillColour, lineColour, lineWidth}))
        return;
    platform::Surface* target = BackSurface();
    if (target == nullptr) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    FillClipped(*target, left, top, right, bottom, DisplayValue(fillColour));

    const int64_t pen = std::max(lineWidth, 1), before = pen / 2;
    const int64_t penLeft = int64_t{left} - before, penTop = int64_t{top} - before;
    const int64_t penRight = int64_t{right} - 1 - before, penBottom = int64_t{bottom} - 1 - before;
    const uint16_t line = DisplayValue(lineColour);
    FillClipped(*target, penLeft, penTop, penRight + pen, penTop + pen, line);
    FillClipped(*target, penLeft, penBottom, penRight + pen, penBottom + pen, line);
    FillClipped(*target, penLeft, penTop, penLeft + pen, penBottom + pen, line);
    FillClipped(*target, penRight, penTop, penRight + pen, penBottom + pen, line);
}

void StretchIntoBuffer(int slot, int srcLeft, int srcTop, int srcRight, int srcBottom, int width,
                       int height) {
    if (!detail::Traced(DrawCall::Kind::Stretch,
                        {slot, srcLeft, srcTop, srcRight, srcBottom, width, height}))
        return;
    platform::Surface* buffer = objects[kBufferSlot].surface.get();
    const platform::Surface* source = PictureOf(slot);
    if (buffer == nullptr || source == nullptr || width <= 0 || height <= 0) return;
    buffer->BlitScaled(*source, platform::Rect{srcLeft, srcTop, srcRight, srcBottom},
                       platform::Rect{0, 0, width, height}, false);
}

}  // namespace zorban::elDraw
