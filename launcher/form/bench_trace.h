#pragma once

#include <QString>

#include <cstdint>

namespace miramu {

class TForm1;

// What the launcher's benchmark (scripts/bench) reads to see when a picture reaches the
// screen. Off unless the environment sets MIRAMU_TRACE; then one stderr line per event:
// "miramu-trace <steady clock in us> <event>".
bool TraceOn();
void Trace(const QString& event);
// A timeline showed line `line` (from `timeMs`) with its sound at `positionMs`.
void TraceLine(const char* timeline, int line, std::int64_t timeMs, std::int64_t positionMs);
// Traces the first paint of each page after it is shown ("page N painted").
void TracePagePaints(TForm1& form);

}  // namespace miramu
