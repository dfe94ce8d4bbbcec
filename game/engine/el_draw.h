#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

// The graphics engine: the screen surfaces, the table of picture objects and the blits
// that draw them. All drawing of a frame goes into `Back`; `Present` shows it.
namespace zorban::elDraw {

constexpr int kObjectCount = 1024;
constexpr int kBufferSlot = 0;  // scratch surface of the stretched draw
constexpr int kScreenSlot = 1;  // reserved
constexpr size_t kMaxNameLength = 30;

struct ObjectEntry {
    std::unique_ptr<platform::Surface> surface;  // none for an empty slot
    std::string name;                            // the file name given by the caller
    int32_t keyColour = 0;                       // 0x00BBGGRR; black for every picture
};

extern int32_t screenWidth, screenHeight, colourDepth;
// The display is our own window and renderer: there is no separate 3D card to prefer and
// `Present` always copies `Back` to the window. Stretching is done through `Buffer` and a
// clipped keyed copy, so a stretched sprite near an edge is clipped rather than dropped.
extern int32_t use3DCard;
extern int32_t hwStretch;
extern int32_t clipLeft, clipTop, clipRight, clipBottom;
extern ObjectEntry objects[kObjectCount];

// Set-up: window, surfaces, empty picture table, sound and joystick. 1, or 0 after a
// reported failure. Without a window (`--headless`) the surfaces are real all the same.
int Screen(int width, int height);
void Clear();
void Present();
// The next Present shows nothing: a replay behind its recorded pace runs the frame unseen.
void SkipNextPresent();
void Restore();
void Release();

int LoadObject(const std::string& name);            // slot, or 0 after a reported failure
int SwapObject(const std::string& name, int slot);  // 1, or 0 after a reported failure
void SetClip(int left, int top, int right, int bottom);
void DrawObject(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
void DrawRect(int left, int top, int right, int bottom, int32_t fillColour, int32_t lineColour,
              int lineWidth);
// Copies the source rectangle of `slot`, scaled to width x height, to the top-left corner
// of `Buffer` without colour key (the first half of the stretched draw).
void StretchIntoBuffer(int slot, int srcLeft, int srcTop, int srcRight, int srcBottom, int width,
                       int height);

// The back buffer (null before `Screen`), for saving frames and for tests.
platform::Surface* BackSurface();
// Test hook: every surface reports its contents lost, as after a display switch.
void MarkAllSurfacesLost();

// Benchmarks take a frame apart: with a trace set, every drawing call (clear, draw,
// rectangle, stretch, present) is recorded with its arguments; with drawing off, the calls
// change nothing, so that the rules can be timed alone. A recorded call can be replayed.
struct DrawCall {
    enum class Kind { Clear, Object, Rect, Stretch, Present } kind;
    int32_t args[9];
};
void SetDrawTrace(std::vector<DrawCall>* trace);
void SetDrawingEnabled(bool enabled);
void Replay(const DrawCall& call);

}  // namespace zorban::elDraw
