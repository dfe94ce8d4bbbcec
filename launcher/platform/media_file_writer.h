#pragma once

// Writes the kinds of file the media player plays: a WAV sound, or an AVI film of MJPEG
// pictures with or without PCM sound. Used to make films and test files.

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace miramu {

struct MediaFileContent {
    // Pictures of one size, shown one after another; none for a sound file.
    std::vector<QImage> frames;
    int framesPerSecond = 10;
    // Interleaved 16-bit samples; none for a silent film.
    std::vector<std::int16_t> samples;
    int sampleRate = 22050;
    int channels = 1;
};

// The container follows the extension of `path` (".wav" or ".avi"). Throws
// std::runtime_error and leaves no partial file behind.
void WriteMediaFile(const QString& path, const MediaFileContent& content);

}  // namespace miramu
