/*
 * Tests the WAV reader and the sound engine built on it. The WavReading cases pass hand-built RIFF
 * files to ReadWav and check either the format block and sample bytes it returns or that it fails.
 * The EngineSound fixture starts the engine on a real mixer, roots the program folder in a
 * temporary data folder and records every reported error. Its tests load files into slots and
 * check which copies play, the mixer volumes, pausing, and how failed loads are reported. A last
 * test checks that a headless run keeps sound off and does nothing, without any message.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "base/run_options.h"
#include "engine/el_sound.h"
#include "engine/error_box.h"
#include "engine/program_folder.h"
#include "engine/wav_reader.h"
#include "engine_test_files.h"
#include "platform/audio.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using testfiles::Chunk;
using testfiles::FormatFields;
using testfiles::Riff;

// Passes the string's bytes with size(), so embedded NUL bytes in a built file are kept.
std::optional<WavSound> Read(const std::string& bytes) {
    return ReadWav(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Turns text into a byte vector so it can be compared with the WavSound fields.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// PCM, mono, 22050 Hz, 16 bits; the four sample bytes are two 16-bit frames.
const std::string kPcm = FormatFields(1, 1, 22050, 16);
const std::string kSamples = "\x01\x02\x03\x04";

struct WavCase {
    const char* name;
    std::string file;
    // The expected format block as the reader returns it, or nullopt when the read must fail.
    std::optional<std::string> formatBlock;  // nullopt: the read fails
    std::string samples;
};

void PrintTo(const WavCase& c, std::ostream* os) {
    *os << c.name;
}

class WavReading : public testing::TestWithParam<WavCase> {};

TEST_P(WavReading, TakesFormatBlockAndSamplesOrFails) {
    const WavCase& c = GetParam();
    const auto sound = Read(c.file);
    // Success must match what the case expects; a case that expects failure stops here.
    ASSERT_EQ(sound.has_value(), c.formatBlock.has_value());
    if (!sound) return;
    EXPECT_EQ(sound->formatBlock, Bytes(*c.formatBlock));
    EXPECT_EQ(sound->samples, Bytes(c.samples));
}

// For PCM the reader appends a zero extra-size field. It does this even when the fmt chunk is
// longer than 16 bytes, whose surplus ("zz") it drops.
const std::string kNoExtra("\0\0", 2);
// Format tag 2, which is not PCM; it needs an extra-size field of its own.
const std::string kAdpcm = FormatFields(2, 1, 22050, 4);

// A non-PCM fmt chunk keeps its extra bytes only when the size field and every byte it counts lie
// inside the chunk. Chunks may come in either order, and an odd-sized chunk is padded to an even
// length. A declared size past the end of the file, a fmt under 16 bytes, a missing chunk or a
// wrong RIFF or WAVE tag each make the read fail.
INSTANTIATE_TEST_SUITE_P(
    Files, WavReading,
    testing::Values(
        WavCase{"pcm", Riff({{"fmt ", kPcm}, {"data", kSamples}}), kPcm + kNoExtra, kSamples},
        WavCase{"data_before_fmt", Riff({{"data", kSamples}, {"fmt ", kPcm}}), kPcm + kNoExtra,
                kSamples},
        WavCase{"odd_chunk_padded", Riff({{"LIST", "abc"}, {"fmt ", kPcm}, {"data", kSamples}}),
                kPcm + kNoExtra, kSamples},
        WavCase{"pcm_fmt_longer_than_16", Riff({{"fmt ", kPcm + "zz"}, {"data", kSamples}}),
                kPcm + kNoExtra, kSamples},
        WavCase{"empty_data", Riff({{"fmt ", kPcm}, {"data", ""}}), kPcm + kNoExtra, ""},
        WavCase{
            "non_pcm_extra_bytes",
            Riff({{"fmt ", kAdpcm + std::string("\x04\0\xAA\xBB\xCC\xDD", 6)}, {"data", kSamples}}),
            kAdpcm + std::string("\x04\0\xAA\xBB\xCC\xDD", 6), kSamples},
        WavCase{"non_pcm_extra_size_outside_chunk", Riff({{"fmt ", kAdpcm}, {"data", kSamples}}),
                std::nullopt, ""},
        WavCase{"non_pcm_extra_bytes_outside_chunk",
                Riff({{"fmt ", kAdpcm + std::string("\x08\0\xAA\xBB", 4)}, {"data", kSamples}}),
                std::nullopt, ""},
        WavCase{"fmt_14_bytes", Riff({{"fmt ", kPcm.substr(0, 14)}, {"data", kSamples}}),
                std::nullopt, ""},
        WavCase{"no_fmt", Riff({{"data", kSamples}}), std::nullopt, ""},
        WavCase{"no_data", Riff({{"fmt ", kPcm}}), std::nullopt, ""},
        WavCase{"data_cut_short", Riff({{"fmt ", kPcm}, {"data", kSamples, 100}}), std::nullopt,
                ""},
        WavCase{"fmt_cut_short", Riff({{"data", kSamples}, {"fmt ", kPcm.substr(0, 10), 16}}),
                std::nullopt, ""},
        WavCase{"chunks_after_riff_end",
                [] {
                    std::string file = Riff({{"fmt ", kPcm}, {"data", kSamples}});
                    // Bytes 4 to 7 are the little-endian RIFF size. A size of 4 covers only
                    // "WAVE", so the fmt and data chunks fall outside the RIFF chunk.
                    file[4] = 4;  // the RIFF chunk holds only its form type
                    file[5] = file[6] = file[7] = 0;
                    return file;
                }(),
                std::nullopt, ""},
        WavCase{"not_wave", Riff({{"fmt ", kPcm}, {"data", kSamples}}, "AVI "), std::nullopt, ""},
        WavCase{"not_riff", "RIFX" + Riff({{"fmt ", kPcm}, {"data", kSamples}}).substr(4),
                std::nullopt, ""},
        WavCase{"header_only", "RIFF\4\0\0\0WAV", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The sound engine on a real mixer (SDL's dummy audio driver in the tests).
class EngineSound : public testing::Test {
  protected:
    void SetUp() override {
        // Default options are not headless, so Init reaches the mixer.
        Options() = RunOptions{};
        // Lets the "./data/" names given to LoadObject resolve into the test's own folder.
        SetProgramFolder(data_.Root().string());
        elSystem::SetErrorObserver([this](const std::string& text) { errors_.push_back(text); });
        // Init returns 1 once sound is running. ResetTable then empties the slots, so every test's
        // first load lands in slot 0.
        ASSERT_EQ(elSound::Init(), 1);
        elSound::ResetTable();
    }
    void TearDown() override {
        // The engine is released before the observer goes, so any message from the release is
        // still caught.
        elSound::Release();
        elSystem::SetErrorObserver(nullptr);
    }

    // Returns LoadObject's slot. A failed load also returns 0, so callers check errors_ as well.
    int Load(const std::string& file, const std::string& bytes, int copies = 1) {
        data_.Write("data/" + file, bytes);
        return elSound::LoadObject("./data/" + file, copies);
    }

    // Which copies of the sound are playing, as a string of 0 and 1 by copy.
    static std::string Playing(int slot, int copies) {
        // For example "011" means copies 1 and 2 are playing and copy 0 is not.
        std::string state;
        for (int copy = 0; copy < copies; ++copy)
            state += elSound::CopyPlaying(slot, copy) ? '1' : '0';
        return state;
    }

    TestDataFolder data_;
    std::vector<std::string> errors_;
};

TEST_F(EngineSound, CopiesPlayInTurnAndStopLeavesTheTurnAlone) {
    const int slot = Load("long.wav", testfiles::PcmWav(5000), 3);
    ASSERT_EQ(slot, 0);
    // Play and Loop with -1 take the next copy in turn: copy 0, then 1, then 2.
    elSound::Play(slot, -1);
    EXPECT_EQ(Playing(slot, 3), "100");
    elSound::Play(slot, -1);
    elSound::Loop(slot, -1);
    EXPECT_EQ(Playing(slot, 3), "111");

    elSound::Stop(slot, 0);
    EXPECT_EQ(Playing(slot, 3), "011");
    // After three copies had played, the turn wrapped to copy 0. It now rests on copy 1, as the
    // Play at the end shows.
    elSound::Play(slot, -1);  // the turn came round to copy 0 again
    EXPECT_EQ(Playing(slot, 3), "111");

    // A copy of -1 stops every copy.
    elSound::Stop(slot, -1);
    EXPECT_EQ(Playing(slot, 3), "000");
    elSound::Play(slot, 2);  // a chosen copy does not move the turn
    EXPECT_EQ(Playing(slot, 3), "001");
    elSound::Play(slot, -1);
    EXPECT_EQ(Playing(slot, 3), "011");

    // An out-of-range copy or slot is ignored without an error report.
    elSound::Play(slot, 3);       // no such copy
    elSound::Play(slot + 1, -1);  // no such sound
    EXPECT_EQ(Playing(slot, 3), "011");
    EXPECT_TRUE(errors_.empty());
}

// Waits for the mixer (which plays in real time) to finish or not finish a sound.
bool StopsWithin(int slot, std::chrono::milliseconds limit) {
    // Polls copy 0 every 10 ms. It returns true as soon as the copy stops, or false if the limit
    // passes first.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (!elSound::CopyPlaying(slot, 0)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The music's volume and the effects' reach the mixer's channels of their sounds, whether
// set before the sounds load or after; the table's reset forgets which sound is music.
TEST_F(EngineSound, VolumesReachTheMixerChannelsOfMusicAndEffects) {
    // The first value is the music volume and the second the effects volume: 50 gives music half
    // of full, and 25 gives effects a quarter.
    elSound::SetVolumes(50, 25);
    // Mixer channels are handed out in load order, one for each copy.
    Load("shot.wav", testfiles::PcmWav(100), 2);  // mixer channels 0 and 1
    Load("music.wav", testfiles::PcmWav(100));    // channel 2
    elSound::MarkAsMusic("./data/music.wav");
    // Marking a name that was never loaded changes none of the volumes checked below.
    elSound::MarkAsMusic("./data/absent.wav");
    auto mixer = [] {
        return std::vector<int>{platform::MixerVolume(0), platform::MixerVolume(1),
                                platform::MixerVolume(2)};
    };
    constexpr int kFull = platform::kMixerFullVolume;
    EXPECT_EQ(mixer(), (std::vector<int>{kFull / 4, kFull / 4, kFull / 2}));
    elSound::SetVolumes(0, 100);
    EXPECT_EQ(mixer(), (std::vector<int>{kFull, kFull, 0}));

    // After the reset, music.wav is loaded again as an unmarked effect, so it takes the effects
    // volume: 10 gives a tenth of full.
    elSound::ResetTable();
    Load("music.wav", testfiles::PcmWav(100));  // slot 0 again, channel 0: an effect now
    elSound::SetVolumes(100, 10);
    EXPECT_EQ(platform::MixerVolume(0), kFull / 10);
    elSound::SetVolumes(100, 100);
}

// A paused sound waits where it is and goes on after.
TEST_F(EngineSound, PausedSoundsWaitAndGoOn) {
    const int slot = Load("long.wav", testfiles::PcmWav(5000));
    // The sound is long enough to still be playing while the pause is checked.
    elSound::Loop(slot, -1);
    // While paused, the copy still counts as playing, and its mixer channel (0, the only one
    // loaded) is paused.
    elSound::SetPaused(true);
    EXPECT_TRUE(elSound::CopyPlaying(slot, 0));
    EXPECT_TRUE(platform::ChannelPaused(0));
    elSound::SetPaused(false);
    EXPECT_FALSE(platform::ChannelPaused(0));
    EXPECT_TRUE(elSound::CopyPlaying(slot, 0));
}

TEST_F(EngineSound, PlayEndsByItselfLoopGoesOnUntilStopped) {
    const int once = Load("once.wav", testfiles::PcmWav(40));
    const int looped = Load("looped.wav", testfiles::PcmWav(40));
    elSound::Play(once, -1);
    elSound::Loop(looped, -1);
    // Five seconds gives the single play ample time to end, while the looped copy must still be
    // going after 300 ms.
    EXPECT_TRUE(StopsWithin(once, std::chrono::seconds(5)));
    EXPECT_FALSE(StopsWithin(looped, std::chrono::milliseconds(300)));
    elSound::Stop(looped, -1);
    EXPECT_FALSE(elSound::CopyPlaying(looped, 0));
}

struct LoadFailure {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file at all
    std::string message;
};

void PrintTo(const LoadFailure& c, std::ostream* os) {
    *os << c.name;
}

class EngineSoundLoad : public EngineSound, public testing::WithParamInterface<LoadFailure> {};

// A failed load returns 0. It prints the message with the path in brackets to stderr, and the
// observer gets the message without the path. The next good load still gets slot 0, so the failure
// took no slot.
TEST_P(EngineSoundLoad, ReportsAndLeavesTheSlotFree) {
    const LoadFailure& c = GetParam();
    if (c.file) data_.Write("data/bad.wav", *c.file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(elSound::LoadObject("./data/bad.wav", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "elSound::LoadObject : " + c.message + " (./data/bad.wav)\n");
    EXPECT_EQ(errors_, std::vector<std::string>{"elSound::LoadObject : " + c.message});
    EXPECT_EQ(Load("good.wav", testfiles::PcmWav(10)), 0);
}

// kNotFound covers a missing file or one that does not read as a WAV. kNoBuffer covers a WAV the
// mixer cannot take.
const std::string kNotFound = "WAVEリソースが見つかりません";
const std::string kNoBuffer = "サウンドバッファが生成できません";

// Builds a file from a fmt chunk and a data chunk, with the four default sample bytes unless
// others are given.
std::string WavOf(const std::string& fields, const std::string& samples = kSamples) {
    return Riff({{"fmt ", fields}, {"data", samples}});
}

INSTANTIATE_TEST_SUITE_P(
    Files, EngineSoundLoad,
    testing::Values(
        LoadFailure{"missing", std::nullopt, kNotFound},
        LoadFailure{"fmt_14_bytes", WavOf(kPcm.substr(0, 14)), kNotFound},
        LoadFailure{"not_pcm", WavOf(kAdpcm + kNoExtra), kNoBuffer},
        LoadFailure{"no_channels", WavOf(FormatFields(1, 0, 22050, 16)), kNoBuffer},
        LoadFailure{"bits_24", WavOf(FormatFields(1, 1, 22050, 24), "\1\2\3"), kNoBuffer},
        LoadFailure{"rate_1_hz", WavOf(FormatFields(1, 1, 1, 16)), kNoBuffer},
        LoadFailure{"empty_data", WavOf(kPcm, ""), kNoBuffer},
        LoadFailure{"less_than_one_frame", WavOf(kPcm, "\1"), kNoBuffer},
        // 100 KB at 8-bit 100 Hz would grow to about 176 MB for the mixer.
        LoadFailure{"grows_too_large",
                    WavOf(FormatFields(1, 1, 100, 8), std::string(100000, '\x80')), kNoBuffer}),
    [](const auto& info) { return std::string(info.param.name); });

// A long name is reported, yet the sound stays in its slot; the caller gets 0.
TEST_F(EngineSound, LongNameReportsButTheSoundStaysLoaded) {
    const std::string file = "abcdefghijklmnopqrstu.wav";  // "./data/" + 25 = 32 characters
    // The name is reported as too long, yet the load takes slot 0, the sound plays, and the next
    // load gets slot 1.
    EXPECT_EQ(Load(file, testfiles::PcmWav(3000)), 0);
    EXPECT_EQ(errors_, std::vector<std::string>{
                           "elSound::LoadObject : ファイル名またはリソース名が長すぎます"});
    elSound::Play(0, -1);
    EXPECT_TRUE(elSound::CopyPlaying(0, 0));
    EXPECT_EQ(Load("next.wav", testfiles::PcmWav(10)), 1);
}

TEST_F(EngineSound, TheLoadAfterSeventySoundsFails) {
    data_.Write("data/tiny.wav", testfiles::PcmWav(5));
    // Fills every slot in order, with each load returning its slot number.
    for (int slot = 0; slot < elSound::kSoundCount; ++slot)
        ASSERT_EQ(elSound::LoadObject("./data/tiny.wav", 1), slot);
    // One more load returns 0 and reports a single error.
    EXPECT_EQ(elSound::LoadObject("./data/tiny.wav", 1), 0);
    EXPECT_EQ(errors_,
              std::vector<std::string>{"elSound::LoadObject : オブジェクト数が多すぎます"});
}

TEST(EngineSoundHeadless, RunsSilentlyWithoutAMessage) {
    std::vector<std::string> errors;
    elSystem::SetErrorObserver([&](const std::string& text) { errors.push_back(text); });
    TestDataFolder data;
    SetProgramFolder(data.Root().string());
    Options() = RunOptions{};
    // A headless run never starts the mixer.
    Options().headless = true;
    // Init returns 0 and leaves soundEnabled at 0. shot.wav is never written, yet the load and the
    // play report nothing and nothing plays.
    EXPECT_EQ(elSound::Init(), 0);
    EXPECT_EQ(elSound::soundEnabled, 0);
    EXPECT_EQ(elSound::LoadObject("./data/shot.wav", 1), 0);
    elSound::Play(0, -1);
    EXPECT_FALSE(elSound::CopyPlaying(0, 0));
    EXPECT_TRUE(errors.empty());
    elSystem::SetErrorObserver(nullptr);
}

}  // namespace

}  // namespace zorban
