#pragma once

#include <string>

#include "rules/game_state.h"

// The score log "point.txt" in the working folder: one line per confirmed result.

// "STAGE 4 MAXCOMBO 312 POINT 1234567 N:PORIKA M:MASTER" and a CR LF line end.
std::string ScoreRecord(const GameState& state);

// Appends the record of `state`; existing lines are never touched. When the log cannot be
// opened the record is dropped with a message on stderr.
void AppendScoreRecord(const GameState& state);
