#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

// Recorded games: the seed, and for every scene frame its time step and the inputs held.
//
//   zorban-replay 1
//   seed 12345
//   16 -             one frame of 16 ms, nothing held
//   16 Z,Right *120  120 frames with Z and Right held
//
// '#' starts a comment. Runs of equal frames are written as one line with "*count".

constexpr int kReplayVersion = 1;

struct ReplayRun {
    uint32_t stepMs = 0;
    platform::InputSet inputs = 0;
    uint64_t count = 1;
};

struct Replay {
    std::optional<uint32_t> seed;
    std::vector<ReplayRun> runs;
};

struct ReplayParseResult {
    std::optional<Replay> replay;
    std::string error;  // "FILE:LINE: what is wrong" when replay is empty
};

ReplayParseResult ParseReplay(const std::string& text, const std::string& fileName);
ReplayParseResult ReadReplayFile(const std::string& path);

// The inputs as a replay line names them ("-" for none).
std::string InputSetText(platform::InputSet inputs);

// Plays a replay back frame by frame.
class ReplayCursor {
public:
    explicit ReplayCursor(Replay replay) : replay_(std::move(replay)) {}
    bool AtEnd() const { return run_ >= replay_.runs.size(); }
    const ReplayRun& Current() const { return replay_.runs[run_]; }
    void Advance();
    uint64_t FramesPlayed() const { return played_; }

private:
    Replay replay_;
    size_t run_ = 0;
    uint64_t usedOfRun_ = 0;
    uint64_t played_ = 0;
};

// Writes a recording as the frames come, one line per finished run of equal frames.
class ReplayRecorder {
public:
    bool Open(const std::string& path, uint32_t seed);
    void AddFrame(uint32_t stepMs, platform::InputSet inputs);
    void Close();  // writes the last run
    ~ReplayRecorder() { Close(); }

private:
    void WriteRun();
    std::FILE* file_ = nullptr;
    std::optional<ReplayRun> pending_;
};
