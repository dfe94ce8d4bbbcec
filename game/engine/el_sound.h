#pragma once

#include <cstdint>
#include <string>

// The sound engine: a table of 70 sounds, each with 1 to 10 copies that play in turn.
// Playing always restarts a copy from its beginning.
namespace zorban::elSound {

constexpr int kSoundCount = 70;
constexpr int kMaxCopies = 10;

extern int32_t soundEnabled;

int Init();         // 1 when a sound device is open; 0 (silent, no message) otherwise
void ResetTable();  // every slot free
int LoadObject(const std::string& name, int copies);  // slot, or 0
void Play(int slot, int copy);                        // copy -1: the next copy in turn
void Loop(int slot, int copy);
void Stop(int slot, int copy);  // copy -1: every copy
void Release();

// Sounds keep playing but are silent while the game is not the active application.
void SetAudible(bool audible);

// The copy is playing now (once or looping).
bool CopyPlaying(int slot, int copy);

}  // namespace zorban::elSound
