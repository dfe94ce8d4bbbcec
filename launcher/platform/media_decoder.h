#pragma once

// Reads a WAV or AVI file packet by packet and turns it into 16-bit interleaved sound at
// the sound device's rate and into RGB pictures with their times.

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace miramu {

struct MediaAudioFormat {
    int sampleRate = 44100;
    int channels = 2;
};

struct MediaVideoFrame {
    std::int64_t ms = 0;  // when the picture is due, from the start of the file
    QImage image;
};

// What one decoding step produced.
struct MediaDecodedChunk {
    std::vector<std::int16_t> samples;  // interleaved, in the enabled audio format
    std::vector<MediaVideoFrame> frames;
};

class MediaDecoder {
  public:
    // Opens a file. Throws std::runtime_error with the reason when it is missing, not a WAV
    // or AVI file, or holds neither decodable sound nor decodable pictures.
    explicit MediaDecoder(const std::string& path);
    // Decodes bytes held in memory (the caller keeps them alive); same errors.
    explicit MediaDecoder(std::span<const std::uint8_t> bytes);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    bool HasAudio() const;
    bool HasVideo() const;
    QSize VideoSize() const;
    std::int64_t LengthMs() const;
    // How long one picture stays, as the film's frame rate says.
    std::int64_t FrameDurationMs() const;

    // Sound is decoded only once an output format is chosen; until then it is skipped.
    void EnableAudio(MediaAudioFormat format);
    // The next sample and picture produced are those at `ms` (pictures before it are
    // dropped). Past the end, or when the file cannot seek, decoding is at its end.
    void Seek(std::int64_t ms);
    // Reads one packet and appends what it decodes to `chunk`; at the end of the input it
    // drains the decoders instead, after which AtEnd() holds and nothing more comes.
    void DecodeNext(MediaDecodedChunk& chunk);
    bool AtEnd() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace miramu
