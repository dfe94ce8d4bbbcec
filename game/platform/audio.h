#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct Mix_Chunk;

// The sound device and its mixer: sounds are converted once to the device's format and
// played on numbered mixer channels, each of which plays one sound at a time.
namespace zorban::platform {

// Uncompressed samples as a sound file describes them.
struct PcmFormat {
    int formatTag = 0;  // 1: integer PCM
    int channels = 0;
    uint32_t samplesPerSecond = 0;
    int blockAlign = 0;  // bytes per sample frame
    int bitsPerSample = 0;
};

// The format the mixer plays: rate, channel count and sample format code.
struct MixFormat {
    int samplesPerSecond = 44100;
    int channels = 2;
    uint16_t sampleFormat = 0x8010;  // signed 16-bit little-endian
};

// Converts samples to `to`. Only 8- and 16-bit integer PCM with 1 to 8 channels at 100 to
// 100000 Hz is taken, with a block alignment that matches, and at least one whole frame,
// converting to at most 64 MiB; anything else gives nullopt.
std::optional<std::vector<uint8_t>> ConvertPcm(const PcmFormat& from, const uint8_t* data,
                                               size_t size, const MixFormat& to);

// Opens the default sound device. False when there is none.
bool OpenAudio();
void CloseAudio();

// One sound in the opened device's format.
class AudioClip {
  public:
    // Nullptr when the format cannot be played or no device is open.
    static std::unique_ptr<AudioClip> Create(const PcmFormat& format, const uint8_t* data,
                                             size_t size);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

  private:
    friend Mix_Chunk* MixChunk(const AudioClip& clip);

    AudioClip(std::vector<uint8_t> samples, Mix_Chunk* chunk)
        : samples_(std::move(samples)), chunk_(chunk) {}
    std::vector<uint8_t> samples_;  // the chunk plays from here
    Mix_Chunk* chunk_;
};

// A new mixer channel, or -1.
int AllocateChannel();
// Stops the channel and starts `clip` on it from its beginning, once or looping.
void PlayChannel(int channel, const AudioClip& clip, bool loop);
void HaltChannel(int channel);
bool ChannelPlaying(int channel);

// Every channel keeps playing, heard or not.
void SetAudible(bool audible);

// Every channel stops where it is, and goes on from there.
void PauseChannels(bool paused);
bool ChannelPaused(int channel);

// The channel's loudness, 0 to 100 percent of the mixer's full volume.
void SetChannelVolume(int channel, int percent);
// The mixer's own volume of the channel, 0 to kMixerFullVolume; -1 for no channel.
int MixerVolume(int channel);
constexpr int kMixerFullVolume = 128;

}  // namespace zorban::platform
