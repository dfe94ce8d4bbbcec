#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorban {

// The game's optional switches. Without any, the game behaves as it always did: full
// screen, the real clock, a seed from the calendar time.
struct ShotRequest {
    int64_t frame = 0;
    std::string file;
};

struct RunOptions {
    bool windowed = false;
    int windowScale = 3;
    bool displayChosen = false;      // --windowed or --fullscreen: not the settings file's choice
    bool scaleChosen = false;        // --windowed=SCALE: not the settings file's scale
    bool headless = false;           // no window, no audio device, frames back to back
    std::optional<int> stepMs;       // every pass measures this step instead of the clock
    std::optional<uint32_t> seed;    // instead of the calendar time
    std::string replayFile;          // play back recorded inputs and steps
    std::string recordFile;          // record inputs and steps
    std::optional<int64_t> frames;   // run this many scene frames, then quit as Escape does
    std::vector<ShotRequest> shots;  // save the back buffer after these frames
    std::string stateFile;           // write the play state here at exit
    std::string root;                // program folder and working folder

    // Percent, 0 to 100; unset: the settings file's, else 100.
    std::optional<int> musicVolume;
    std::optional<int> effectsVolume;  // every sound but the music
};

RunOptions& Options();

}  // namespace zorban
