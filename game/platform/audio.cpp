#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/sdl_handles.h"

namespace zorban::platform {

namespace {

constexpr uint32_t kMinRate = 100, kMaxRate = 100000;
constexpr int kMaxChannels = 8;
constexpr int kDeviceChunkFrames = 1024;
// Mended: a clip converted beyond this is refused before converting: a small file at a low
// rate grows about 1,764 times in the mixer's format, took seconds and hundreds of megabytes
// at start-up, and past about 1.2 MB overflowed the converter's int sizes.
constexpr uint64_t kMaxConvertedBytes = 64ull << 20;

struct Device {
    bool open = false;
    MixFormat format;
    int channelsUsed = 0;  // mixer channels handed out, numbered from 0
    bool audible = true;
};

Device device;

std::optional<SDL_AudioFormat> SampleFormatOf(const PcmFormat& format) {
    if (format.formatTag != 1) return std::nullopt;
    if (format.bitsPerSample == 8) return AUDIO_U8;
    if (format.bitsPerSample == 16) return AUDIO_S16LSB;
    return std::nullopt;
}

bool Playable(const PcmFormat& format) {
    return SampleFormatOf(format) && format.channels >= 1 && format.channels <= kMaxChannels &&
           format.samplesPerSecond >= kMinRate && format.samplesPerSecond <= kMaxRate &&
           format.blockAlign == format.channels * format.bitsPerSample / 8;
}

// What `frames` sample frames of `from` take once converted to `to`, rounded up.
uint64_t ConvertedBytes(const PcmFormat& from, uint64_t frames, const MixFormat& to) {
    const uint64_t toFrames =
        (frames * static_cast<uint64_t>(to.samplesPerSecond) + from.samplesPerSecond - 1) /
        from.samplesPerSecond;
    return toFrames * static_cast<uint64_t>(to.channels) * SDL_AUDIO_BITSIZE(to.sampleFormat) / 8;
}

static_assert(kMixerFullVolume == MIX_MAX_VOLUME);

void ApplyVolume() {
    Mix_MasterVolume(device.audible ? MIX_MAX_VOLUME : 0);
}

}  // namespace

std::optional<std::vector<uint8_t>> ConvertPcm(const PcmFormat& from, const uint8_t* data,
                                               size_t size, const MixFormat& to) {
    if (!Playable(from)) return std::nullopt;
    const size_t wholeFrames = size / static_cast<size_t>(from.blockAlign);
    const size_t inputBytes = wholeFrames * static_cast<size_t>(from.blockAlign);
    if (wholeFrames == 0 || inputBytes > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    if (ConvertedBytes(from, wholeFrames, to) > kMaxConvertedBytes) return std::nullopt;

    SDL_AudioStream* stream =
        SDL_NewAudioStream(*SampleFormatOf(from), static_cast<Uint8>(from.channels),
                           static_cast<int>(from.samplesPerSecond), to.sampleFormat,
                           static_cast<Uint8>(to.channels), to.samplesPerSecond);
    if (stream == nullptr) return std::nullopt;
    std::optional<std::vector<uint8_t>> converted;
    if (SDL_AudioStreamPut(stream, data, static_cast<int>(inputBytes)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        std::vector<uint8_t> out(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got =
            out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        if (got > 0) {
            out.resize(static_cast<size_t>(got));
            converted = std::move(out);
        }
    }
    SDL_FreeAudioStream(stream);
    return converted;
}

bool OpenAudio() {
    if (device.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const MixFormat wanted;
    if (Mix_OpenAudio(wanted.samplesPerSecond, wanted.sampleFormat, wanted.channels,
                      kDeviceChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    device.format = MixFormat{rate, channels, format};
    device.open = true;
    device.channelsUsed = 0;
    ApplyVolume();
    return true;
}

void CloseAudio() {
    if (!device.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
    device.channelsUsed = 0;
}

std::unique_ptr<AudioClip> AudioClip::Create(const PcmFormat& format, const uint8_t* data,
                                             size_t size) {
    if (!device.open) return nullptr;
    auto samples = ConvertPcm(format, data, size, device.format);
    if (!samples || samples->size() > UINT32_MAX) return nullptr;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size()));
    if (chunk == nullptr) return nullptr;
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(*samples), chunk));
}

// Freeing a chunk also halts every channel that plays it.
Mix_Chunk* MixChunk(const AudioClip& clip) {
    return clip.chunk_;
}

AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk_);
}

int AllocateChannel() {
    if (!device.open) return -1;
    const int wanted = device.channelsUsed + 1;
    if (Mix_AllocateChannels(-1) < wanted && Mix_AllocateChannels(wanted) < wanted) return -1;
    return device.channelsUsed++;
}

void PlayChannel(int channel, const AudioClip& clip, bool loop) {
    if (!device.open || channel < 0 || channel >= device.channelsUsed) return;
    Mix_HaltChannel(channel);
    Mix_PlayChannel(channel, MixChunk(clip), loop ? -1 : 0);
}

void HaltChannel(int channel) {
    if (!device.open || channel < 0 || channel >= device.channelsUsed) return;
    Mix_HaltChannel(channel);
}

bool ChannelPlaying(int channel) {
    if (!device.open || channel < 0 || channel >= device.channelsUsed) return false;
    return Mix_Playing(channel) != 0;
}

void SetAudible(bool audible) {
    device.audible = audible;
    if (device.open) ApplyVolume();
}

// Mended: play can be paused, its sounds with it.
void PauseChannels(bool paused) {
    if (!device.open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool ChannelPaused(int channel) {
    if (!device.open || channel < 0 || channel >= device.channelsUsed) return false;
    return Mix_Paused(channel) != 0;
}

// Mended: music and effects have volumes of their own.
void SetChannelVolume(int channel, int percent) {
    if (!device.open || channel < 0 || channel >= device.channelsUsed) return;
    Mix_Volume(channel, std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100);
}

int MixerVolume(int channel) {
    if (!device.open || channel < 0 || channel >= device.channelsUsed) return -1;
    return Mix_Volume(channel, -1);
}

}  // namespace zorban::platform
