#pragma once

#include <memory>
#include <string>
#include <thread>

// Screenshots: the game's picture at a whole-multiple scale as a PNG in the user's pictures
// folder, written beside the game's own thread so that no frame waits for the disk.
namespace zorban::platform {

class Surface;

// The picture enlarged `scale` times (each pixel a square, colours as the display shows
// them) as a 24-bit PNG. Whole or absent: a failed write leaves no file.
bool SavePng(const Surface& picture, int scale, const std::string& path);

// The user's pictures folder ("xdg-user-dir PICTURES"), else the home folder, else ".".
std::string PicturesFolder();

class ScreenshotWriter {
  public:
    ScreenshotWriter() = default;
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;
    ~ScreenshotWriter();  // waits for the last screenshot

    // Copies the picture now; a worker writes "zorban-DATE-TIME.png" into `folder` (the
    // pictures folder when empty) and names it on stderr.
    void Take(const Surface& picture, int scale, const std::string& folder = {});
    // Waits until the screenshot being written is on disk.
    void Finish();

  private:
    std::thread worker_;
};

}  // namespace zorban::platform
