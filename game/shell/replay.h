#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace zorban {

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

// Keeps a replay in a window at its recorded pace: a frame starts no earlier than the
// recorded steps allow, and a frame that starts behind that pace runs without being shown,
// so that steps shorter than the display's refresh do not slow the replay down. At least
// one frame in kMaxUnshownMs is shown all the same; more than kMaxLagMs behind (a stall),
// the pace starts afresh instead of hurrying to make up for it.
class ReplayPacer {
  public:
    static constexpr uint32_t kMaxUnshownMs = 100;
    static constexpr uint32_t kMaxLagMs = 250;
    struct Frame {
        uint32_t waitMs;  // sleep this long before the frame
        bool show;        // present the frame
    };
    // The next frame, starting at `nowMs` on a millisecond clock, of `stepMs` recorded.
    Frame Next(uint32_t nowMs, uint32_t stepMs);
    // Starts the pace afresh at the next frame (after a pause, no catching up).
    void Restart() { started_ = false; }

  private:
    bool started_ = false;
    uint32_t deadline_ = 0;
    uint32_t lastShown_ = 0;
};

// Writes a recording as the frames come, one line per finished run of equal frames. A
// recording is whole or absent: every write is checked, and after a failure nothing more is
// written and the file is removed at the close.
class ReplayRecorder {
  public:
    bool Open(const std::string& path, uint32_t seed);
    void AddFrame(uint32_t stepMs, platform::InputSet inputs);
    // Writes the last run and closes. Returns why the recording could not be written (its
    // file then removed); empty when it was.
    std::string Close();
    ~ReplayRecorder() { Close(); }

  private:
    void WriteRun();
    void Check(bool written);
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string failure_;
    std::optional<ReplayRun> pending_;
};

}  // namespace zorban
