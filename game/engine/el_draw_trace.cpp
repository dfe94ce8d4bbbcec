// Taking a frame's drawing apart for benchmarks: the trace and the switch.
#include <algorithm>

#include "engine/el_draw.h"
#include "engine/el_draw_detail.h"

namespace zorban::elDraw {

namespace {
std::vector<DrawCall>* trace = nullptr;
bool drawingEnabled = true;
}  // namespace

void SetDrawTrace(std::vector<DrawCall>* log) {
    trace = log;
}

void SetDrawingEnabled(bool enabled) {
    drawingEnabled = enabled;
}

namespace detail {

bool Traced(DrawCall::Kind kind, std::initializer_list<int32_t> args) {
    if (trace != nullptr) {
        DrawCall call{kind, {}};
        std::copy_n(args.begin(), std::min<size_t>(args.size(), 9), call.args);
        trace->push_back(call);
    }
    return drawingEnabled;
}

}  // namespace detail

void Replay(const DrawCall& call) {
    const int32_t* a = call.args;
    switch (call.kind) {
        case DrawCall::Kind::Clear:
            Clear();
            break;
        case DrawCall::Kind::Object:
            DrawObject(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
            break;
        case DrawCall::Kind::Rect:
            DrawRect(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
            break;
        case DrawCall::Kind::Stretch:
            StretchIntoBuffer(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
            break;
        case DrawCall::Kind::Present:
            Present();
            break;
    }
}

}  // namespace zorban::elDraw
