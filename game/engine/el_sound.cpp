// elSound: the sound table on the mixer, one mixer channel per copy of a sound.
#include "engine/el_sound.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/run_options.h"
#include "engine/error_box.h"
#include "engine/file_bytes.h"
#include "engine/program_folder.h"
#include "engine/wav_reader.h"
#include "platform/audio.h"

namespace zorban::elSound {

int32_t soundEnabled = 0;

namespace {

constexpr const char* kWhere = "elSound::LoadObject";
constexpr size_t kMaxNameLength = 30;

constexpr std::array<int, kMaxCopies> NoChannels() {
    std::array<int, kMaxCopies> channels{};
    channels.fill(-1);
    return channels;
}

struct SoundEntry {
    int32_t loaded = 0;
    int32_t copies = 1;
    int32_t nextCopy = 0;
    std::array<int, kMaxCopies> channels = NoChannels();  // the mixer channel of each copy
    std::unique_ptr<platform::AudioClip> clip;            // the samples every copy plays
    std::string name;
    bool music = false;
};

std::array<SoundEntry, kSoundCount> sounds;
int musicVolume = 100, effectsVolume = 100;

void ApplyVolume(const SoundEntry& sound) {
    for (int copy = 0; copy < sound.copies; ++copy)
        platform::SetChannelVolume(sound.channels[copy], sound.music ? musicVolume : effectsVolume);
}

SoundEntry* LoadedSound(int slot) {
    if (soundEnabled == 0 || slot < 0 || slot >= kSoundCount) return nullptr;
    return sounds[slot].loaded ? &sounds[slot] : nullptr;
}

// The copy's channel; -1 for a copy the sound does not have.
int ChannelOf(const SoundEntry& sound, int copy) {
    return copy >= 0 && copy < sound.copies ? sound.channels[copy] : -1;
}

void Start(int slot, int copy, bool loop) {
    SoundEntry* sound = LoadedSound(slot);
    if (sound == nullptr) return;
    const bool roundRobin = copy == -1;
    const int channel = ChannelOf(*sound, roundRobin ? sound->nextCopy : copy);
    if (channel < 0) return;
    platform::PlayChannel(channel, *sound->clip, loop);
    if (roundRobin) sound->nextCopy = (sound->nextCopy + 1) % sound->copies;
}

// Channels are handed out once per device; a slot that failed to load gives its channels
// back to the next load.
bool ChannelsFor(SoundEntry& sound, int copies) {
    for (int copy = 0; copy < copies; ++copy) {
        if (sound.channels[copy] >= 0) continue;
        sound.channels[copy] = platform::AllocateChannel();
        if (sound.channels[copy] < 0) return false;
    }
    return true;
}

std::unique_ptr<platform::AudioClip> ReadSound(const std::string& name, bool& unreadable) {
    unreadable = true;
    const auto bytes = ReadWholeFile(ProgramFolder() + name);
    if (!bytes) return nullptr;
    const auto wav = ReadWav(bytes->data(), bytes->size());
    if (!wav) return nullptr;
    unreadable = false;
    return platform::AudioClip::Create(wav->Format(), wav->samples.data(), wav->samples.size());
}

}  // namespace

int Init() {
    Release();
    soundEnabled = 0;
    for (SoundEntry& sound : sounds)
        sound = SoundEntry{};
    if (Options().headless || !platform::OpenAudio()) return 0;
    soundEnabled = 1;
    return 1;
}

void ResetTable() {
    for (SoundEntry& sound : sounds) {
        sound.loaded = 0;
        sound.copies = 1;
        sound.nextCopy = 0;
        sound.clip.reset();
        sound.name.clear();
        sound.music = false;
    }
}

int LoadObject(const std::string& name, int copies) {
    if (soundEnabled == 0) return 0;
    int slot = 0;
    while (slot < kSoundCount && sounds[slot].loaded)
        ++slot;
    if (slot == kSoundCount) return elSystem::Error(kWhere, "オブジェクト数が多すぎます", name);
    SoundEntry& sound = sounds[slot];

    bool unreadable = false;
    std::unique_ptr<platform::AudioClip> clip = ReadSound(name, unreadable);
    if (unreadable) return elSystem::Error(kWhere, "WAVEリソースが見つかりません", name);
    const int count = std::clamp(copies, 1, kMaxCopies);
    if (!clip || !ChannelsFor(sound, count))
        return elSystem::Error(kWhere, "サウンドバッファが生成できません", name);
    sound.copies = count;
    sound.nextCopy = 0;
    sound.clip = std::move(clip);
    sound.loaded = 1;
    ApplyVolume(sound);

    // The sound stays loaded even so; callers get 0 and play whatever slot 0 holds.
    if (name.size() > kMaxNameLength)
        return elSystem::Error(kWhere, "ファイル名またはリソース名が長すぎます", name);
    sound.name = name;
    return slot;
}

void Play(int slot, int copy) {
    Start(slot, copy, false);
}

void Loop(int slot, int copy) {
    Start(slot, copy, true);
}

void Stop(int slot, int copy) {
    const SoundEntry* sound = LoadedSound(slot);
    if (sound == nullptr) return;
    if (copy == -1) {
        for (int c = 0; c < sound->copies; ++c)
            platform::HaltChannel(sound->channels[c]);
    } else {
        platform::HaltChannel(ChannelOf(*sound, copy));
    }
}

void Release() {
    if (soundEnabled == 1) {
        ResetTable();
        platform::CloseAudio();
    }
    soundEnabled = 0;
}

void SetAudible(bool audible) {
    platform::SetAudible(audible);
}

void SetPaused(bool paused) {
    if (soundEnabled == 1) platform::PauseChannels(paused);
}

void SetVolumes(int musicPercent, int effectsPercent) {
    musicVolume = musicPercent;
    effectsVolume = effectsPercent;
    for (const SoundEntry& sound : sounds)
        if (sound.loaded) ApplyVolume(sound);
}

void MarkAsMusic(const std::string& name) {
    for (SoundEntry& sound : sounds) {
        if (!sound.loaded || sound.name != name) continue;
        sound.music = true;
        ApplyVolume(sound);
    }
}

bool CopyPlaying(int slot, int copy) {
    const SoundEntry* sound = LoadedSound(slot);
    return sound != nullptr && platform::ChannelPlaying(ChannelOf(*sound, copy));
}

}  // namespace zorban::elSound
