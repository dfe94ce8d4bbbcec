#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace zorban {

// Test support: a small data folder written by the test, and the real game run headless
// on it frame by frame.

// A 24-bit BMP of the given size; every pixel gets `colour` (0xRRGGBB).
std::string MakeBmp(int width, int height, uint32_t colour);
// A 24-bit BMP whose pixel (x, y), counted from the top left, gets colourAt(x, y).
std::string MakeBmp(int width, int height, const std::function<uint32_t(int x, int y)>& colourAt);
// A picture whose pixels tell where they came from: the colour of pixel (x, y), once
// converted to the display's 16 bits, encodes x / 4 and y. Up to 320 x 511 pixels.
std::string MakeTracerBmp(int width, int height);
struct TracedPoint {
    int x4;  // source x / 4
    int y;   // source y
};
// Where a back-buffer pixel drawn from a tracer picture came from; nullopt for black.
std::optional<TracedPoint> TracePixel(uint16_t pixel);
// A 16-bit mono PCM WAV of `milliseconds` of a quiet tone.
std::string MakeWav(int milliseconds);

// The whole content of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::filesystem::path& path);
// A --state file as name -> value.
std::map<std::string, std::string> ReadStateFile(const std::filesystem::path& path);

// Limits the size of every file the process writes, as a nearly full disk would: a write
// past the limit stops there and fails. The old limit comes back at the end of the scope.
class ScopedFileSizeLimit {
  public:
    explicit ScopedFileSizeLimit(uint64_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  private:
    uint64_t oldSoft_, oldHard_;
};

class TestDataFolder {
  public:
    // Every picture and sound the game loads (pictures of their real sizes, in distinct
    // non-black colours), "stageno.txt" with `lastStage` as two digits, "bshp.dat" with
    // `hitPoints`, and an empty attack and move script plus a picture for each stage.
    explicit TestDataFolder(int lastStage = 0, std::vector<uint8_t> hitPoints = {1});
    ~TestDataFolder();
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Writes (or replaces) a file below the root, e.g. Write("data/stage0.da1", bytes).
    void Write(const std::string& relativePath, const std::string& bytes);
    void Write(const std::string& relativePath, const std::vector<uint8_t>& bytes);
    void Remove(const std::string& relativePath);
    // Replaces the data folder's files by the generated demo data beside the test program
    // (false when the build has not written it).
    bool CopyDemoData();

  private:
    std::filesystem::path root_;
};

// The game started headless on a data folder (program folder and working folder), with a
// fixed seed. Frames run through the real scene handlers and engine.
class HeadlessGame {
  public:
    explicit HeadlessGame(const TestDataFolder& data, uint32_t seed = 1);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // One loop pass's scene frame with these inputs held and this step.
    void Frame(platform::InputSet inputs = 0, uint32_t stepMs = 16);
    void Frames(int count, platform::InputSet inputs = 0, uint32_t stepMs = 16);
    // From the title through the mode and character selects into play (scene 1), with the
    // keys a player would press: Enter, the arrows, Z, releasing Z between the selects.
    void StartGame(int32_t gameMode, int32_t character);
    // Frames until `done` is true or `limit` frames ran; false when the limit was hit.
    template <typename Done>
    bool FramesUntil(Done done, int limit, platform::InputSet inputs = 0, uint32_t stepMs = 16) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame(inputs, stepMs);
        }
        return done();
    }

    // The error texts reported since the game started.
    const std::vector<std::string>& Errors() const { return errors_; }

  private:
    std::filesystem::path previousFolder_;
    std::vector<std::string> errors_;
};

}  // namespace zorban
