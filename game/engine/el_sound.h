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

// Every sound stops where it is while play is paused, and goes on from there.
void SetPaused(bool paused);

// Loudness in percent (0 to 100, full by default) of the music and of every other sound;
// kept across Init. The sound loaded under `name` is music until the table is reset (a
// failed load's 0 is no slot of its own, so the sound is found by its name).
void SetVolumes(int musicPercent, int effectsPercent);
void MarkAsMusic(const std::string& name);

// The copy is playing now (once or looping).
bool CopyPlaying(int slot, int copy);

}  // namespace zorban::elSound
