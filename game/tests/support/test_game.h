#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/input.h"

// Test support: a small data folder written by the test, and the real game run headless
// on it frame by frame.

// A 24-bit BMP of the given size; every pixel gets `colour` (0xRRGGBB).
std::string MakeBmp(int width, int height, uint32_t colour);
// A 16-bit mono PCM WAV of `milliseconds` of a quiet tone.
std::string MakeWav(int milliseconds);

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
