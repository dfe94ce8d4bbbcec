#pragma once

#include <string>

#include "play/game_state.h"

namespace zorban {

// The score log "point.txt" in the working folder: one line per confirmed result.

// "STAGE 4 MAXCOMBO 312 POINT 1234567 N:PORIKA M:MASTER" and a CR LF line end.
std::string ScoreRecord(const GameState& state);

// Appends the record of `state` as one whole line; existing lines are never touched. When
// the working folder's log cannot be opened, the per-user one takes the record
// ($XDG_DATA_HOME/zorban/point.txt); when neither can, or the write fails, the record is
// dropped with a message on stderr and the log keeps only whole lines.
void AppendScoreRecord(const GameState& state);

}  // namespace zorban
