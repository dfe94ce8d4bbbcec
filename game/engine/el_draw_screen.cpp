// elDraw's screen side: set-up, clear, present, recovery of lost surfaces, release.
#include <utility>

#include "base/run_options.h"
#include "engine/el_draw.h"
#include "engine/el_draw_detail.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "engine/error_box.h"
#include "platform/display.h"

namespace zorban::elDraw {

int32_t screenWidth = 320, screenHeight = 240, colourDepth = 16;
int32_t use3DCard = 0;
int32_t hwStretch = 0;

namespace {

constexpr const char* kWhere = "elDraw::Screen";

std::unique_ptr<platform::Surface> back;
bool skipNextPresent = false;

// The window's failures, by the set-up step whose message fits them.
int ReportDisplayFailure(platform::DisplayResult result) {
    switch (result) {
        case platform::DisplayResult::NoVideo:
            return elSystem::Error(kWhere, "DirectDrawが使用できません");
        case platform::DisplayResult::NoWindow:
            return elSystem::Error(kWhere, "フルスクリーン化できません");
        case platform::DisplayResult::NoRenderer:
            return elSystem::Error(kWhere, "解像度が変更できません");
        case platform::DisplayResult::NoTexture:
        case platform::DisplayResult::Ok:
            break;
    }
    return elSystem::Error(kWhere, "スプライト(Front)が生成できません");
}

bool CreateScreenSlot(int slot, int width, int height) {
    ObjectEntry& entry = objects[slot];
    entry = ObjectEntry{};
    entry.surface = platform::Surface::Create(width, height);
    if (!entry.surface) return false;
    entry.surface->SetColorKey(0);
    return true;
}

void RestoreIfLost(platform::Surface* surface) {
    if (surface != nullptr && surface->IsLost()) surface->Restore();
}

}  // namespace

int Screen(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    SetClip(0, 0, width, height);
    if (!Options().headless) {
        platform::DisplayOptions options;
        options.windowed = Options().windowed;
        options.scale = Options().windowScale;
        const auto result = platform::OpenDisplay("ZORBAN", width, height, options);
        if (result != platform::DisplayResult::Ok) return ReportDisplayFailure(result);
    }
    back = platform::Surface::Create(width, height);
    if (!back) return elSystem::Error(kWhere, "スプライト(Back)が取得できません");
    if (!CreateScreenSlot(kBufferSlot, width, height))
        return elSystem::Error(kWhere, "スプライト(Buffer)が生成できません");
    if (!CreateScreenSlot(kScreenSlot, width, height))
        return elSystem::Error(kWhere, "スプライト(Screen)が生成できません");
    hwStretch = 0;
    for (int slot = kScreenSlot + 1; slot < kObjectCount; ++slot)
        objects[slot] = ObjectEntry{};
    elSound::Init();
    elSound::ResetTable();
    elInput::InitJoystick();
    return 1;
}

void Clear() {
    if (!detail::Traced(DrawCall::Kind::Clear, {})) return;
    if (back) back->Fill(0);
}

// A lost window texture or back buffer costs this frame; the restore brings the pictures
// back for the next one.
void Present() {
    if (!detail::Traced(DrawCall::Kind::Present, {})) return;
    if (std::exchange(skipNextPresent, false)) return;
    if (!back) return;
    if (platform::TakeDisplayLostNotice() || back->IsLost()) {
        Restore();
        return;
    }
    platform::PresentSurface(*back);
}

void SkipNextPresent() {
    skipNextPresent = true;
}

// The window's texture is made anew by the display when it reports the loss; the contents
// of Back, Buffer and Screen are drawn anew by the game; pictures are reloaded by name.
void Restore() {
    RestoreIfLost(back.get());
    RestoreIfLost(objects[kBufferSlot].surface.get());
    RestoreIfLost(objects[kScreenSlot].surface.get());
    for (int slot = kScreenSlot + 1; slot < kObjectCount; ++slot) {
        const ObjectEntry& entry = objects[slot];
        if (entry.name.empty() || !entry.surface || !entry.surface->IsLost()) continue;
        const std::string name = entry.name;
        detail::SwapObjectKeyed(name, slot, entry.keyColour);
    }
}

void Release() {
    for (ObjectEntry& entry : objects)
        entry = ObjectEntry{};
    back.reset();
    platform::MinimiseDisplay();
}

platform::Surface* BackSurface() {
    return back.get();
}

void MarkAllSurfacesLost() {
    if (back) back->MarkLost();
    for (ObjectEntry& entry : objects)
        if (entry.surface) entry.surface->MarkLost();
}

}  // namespace zorban::elDraw
