#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace zorban {

// The stage scripts are read one byte at a time with C stdio (`std::fgetc`): a read past
// the end gives -1 and sets the end-of-file indicator, and only that indicator starts a
// script over. So a script of exactly 3k (or 2k) bytes runs one more record of -1s before
// its first record comes round again.

// A record's delay byte (twentieths of a second) in seconds; -1 past the end gives -0.05.
float DelaySeconds(int32_t delayByte);

// After a record: when `file`'s end-of-file indicator is set, closes it and opens the
// stage's script of this extension again from its start. A script that cannot be opened
// again is reported once (under `where`, the runner's name) and stays closed (null) for
// the rest of the stage: a closed script reads nothing and fires nothing.
void RestartScriptAtEnd(std::FILE*& file, const char* extension, const char* where);

// "./data/stage" + number + extension, e.g. StageFileName(12, ".da1").
std::string StageFileName(int32_t stageNo, const char* extension);

// Opens the attack (".da1") and move (".da2") scripts of stage `game.stageNo`. The first
// that cannot be opened is reported (under "StartStage") and false returned; whatever was
// opened stays open until CloseStageScripts.
bool OpenStageScripts();
// Closes whichever stage scripts are open.
void CloseStageScripts();

}  // namespace zorban
