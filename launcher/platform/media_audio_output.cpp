#include "platform/media_audio_output.h"

#include <SDL.h>

#include <algorithm>

namespace miramu {

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// About 23 ms at 44.1 kHz: small enough that the reported position lags little.
constexpr int kDeviceBufferFrames = 1024;
}  // namespace

MediaAudioOutput& MediaAudioOutput::Shared() {
    static MediaAudioOutput output;
    return output;
}

MediaAudioOutput::MediaAudioOutput() {
    // SDL would turn SIGTERM and SIGINT into a quit event that nothing here reads, and the
    // program would no longer end on either; the program handles them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kDeviceChannels;
    wanted.samples = kDeviceBufferFrames;
    // No format changes allowed: SDL converts to whatever the hardware takes.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    format_ = {kDeviceRate, kDeviceChannels};
    deviceFrames_ = obtained.samples;
}

MediaAudioOutput::~MediaAudioOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Mended: the volume settings reach every sound and film here, a port addition.
void MediaAudioOutput::SetGain(float gain) {
    gain_ = std::clamp(gain, 0.0f, 1.0f);
}

void MediaAudioOutput::ApplyGain(std::span<std::int16_t> samples, float gain) {
    for (std::int16_t& sample : samples)
        sample = static_cast<std::int16_t>(static_cast<float>(sample) * gain);
}

void MediaAudioOutput::Queue(std::span<const std::int16_t> samples) {
    if (device_ == 0 || samples.empty()) return;
    const float gain = gain_;
    if (gain < 1.0f) {
        scaled_.assign(samples.begin(), samples.end());
        ApplyGain(scaled_, gain);
        samples = scaled_;
    }
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

std::int64_t MediaAudioOutput::QueuedFrames() const {
    if (device_ == 0) return 0;
    return SDL_GetQueuedAudioSize(device_) / (sizeof(std::int16_t) * format_.channels);
}

void MediaAudioOutput::Clear() {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

void MediaAudioOutput::SetRunning(bool running) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, running ? 0 : 1);
}

}  // namespace miramu
