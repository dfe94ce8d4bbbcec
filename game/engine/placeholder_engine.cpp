// Placeholder bodies so that the shell links before the engine lands; the engine's own
// files replace this file.
#include "base/run_options.h"
#include "engine/el_draw.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "platform/display.h"

namespace elDraw {
namespace {
std::unique_ptr<platform::Surface> back;
}
int Screen(int width, int height) {
    if (!Options().headless) {
        platform::DisplayOptions options;
        options.windowed = Options().windowed;
        options.scale = Options().windowScale;
        if (platform::OpenDisplay("ZORBAN", width, height, options) != platform::DisplayResult::Ok)
            return 0;
    }
    back = platform::Surface::Create(width, height);
    return 1;
}
void Present() {
    if (back) platform::PresentSurface(*back);
}
void Release() { platform::MinimiseDisplay(); }
int LoadObject(const std::string&) { return 0; }
platform::Surface* BackSurface() { return back.get(); }
}  // namespace elDraw

namespace elSound {
int LoadObject(const std::string&, int) { return 0; }
void Release() {}
void SetAudible(bool) {}
}  // namespace elSound

namespace elInput {
platform::InputSet SampleInputs() { return 0; }
}  // namespace elInput
