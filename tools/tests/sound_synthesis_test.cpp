/*
 * Tests the WAV encoder and writer and the synth Mix. The encoder must produce a 44-byte
 * little-endian RIFF header followed by the samples. An odd stereo sample count must throw, and a
 * failed file write must return false with the file named in the error. A looped Mix must wrap a
 * note's release tail to its start. ToPcm16 must clip to 16 bits, and Normalize must scale the
 * peak.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/synth.h"
#include "common/wav_writer.h"

namespace tools {

namespace {

using tools::synth::Mix;
using tools::synth::Tone;

// Assembles a little-endian 32-bit value; the top byte is cast first so a byte of 0x80 or more is
// not shifted into the sign bit of a promoted int.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Little-endian 16-bit read; two bytes always fit in an int, so no cast is needed.
std::uint32_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

TEST(WavWriter, WritesTheHeaderFieldsThatReadersCheck) {
    const std::vector<std::int16_t> samples = {1, -1, 0x1234, -32768};  // two stereo frames
    const std::vector<std::uint8_t> wav = tools::EncodeWav(samples, {44100, 2});
    // 44 header bytes plus four 2-byte samples gives 52.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    const struct {
        std::size_t offset;
        std::uint32_t value;
        bool wide;
    } fields[] = {
        {4, 44, true},          // RIFF size: everything after this field
        {16, 16, true},         // fmt size
        {20, 1, false},         // PCM
        {22, 2, false},         // channels
        {24, 44100, true},      // frames per second
        {28, 44100 * 4, true},  // bytes per second
        {32, 4, false},         // bytes per frame
        {34, 16, false},        // bits per sample
        {40, 8, true},          // data size
    };
    for (const auto& field : fields) {
        EXPECT_EQ(field.wide ? Read32(wav, field.offset) : Read16(wav, field.offset), field.value)
            << "offset " << field.offset;
    }
    // Samples are stored as two's complement, so -1 reads back as 0xFFFF and -32768 as 0x8000.
    EXPECT_EQ(Read16(wav, 44), 1u);
    EXPECT_EQ(Read16(wav, 46), 0xFFFFu);
    EXPECT_EQ(Read16(wav, 48), 0x1234u);
    EXPECT_EQ(Read16(wav, 50), 0x8000u);
    // Three samples cannot be split into 2-channel frames, so encoding refuses them.
    EXPECT_THROW(tools::EncodeWav(std::vector<std::int16_t>{1, 2, 3}, {22050, 2}),
                 std::invalid_argument);
}

TEST(WavWriter, ReportsAFileItCannotWrite) {
    const auto path = std::filesystem::temp_directory_path() / "no_such_folder_for_wav" / "a.wav";
    std::string error;
    // The parent folder does not exist, so the write fails and the message must name the file.
    EXPECT_FALSE(tools::WriteWav(path, std::vector<std::int16_t>{0}, {}, error));
    EXPECT_THAT(error, testing::HasSubstr("a.wav"));
}

TEST(SynthMix, ALoopedMixCarriesATailPastTheEndToItsStart) {
    const Tone tone{.frequency = 125,
                    .duration = 0.1,
                    .volume = 0.5,
                    .envelope = {.attack = 0.01, .decay = 0.0, .sustain = 1.0, .release = 0.01}};
    // At 1000 frames/s, 0.2 s gives 200 samples. The tone starting at 0.15 s runs 0.05 to 0.06 s
    // past the end. Looping wraps that tail onto samples 0 to 60; otherwise those samples stay
    // silent.
    for (const bool looped : {false, true}) {
        Mix mix(1000, 0.2, looped);
        mix.Add(tone, 0.15);  // held until 0.25 s, released by 0.26 s
        const auto samples = mix.Samples();
        ASSERT_EQ(samples.size(), 200u);
        float start = 0;
        for (std::size_t i = 0; i < 60; ++i)
            start = std::max(start, std::abs(samples[i]));
        if (looped) {
            EXPECT_GT(start, 0.2f) << "the tail belongs at the start of a loop";
        } else {
            EXPECT_EQ(start, 0.0f) << "without a loop the tail is cut";
        }
    }
}

// Volume 3.0 drives the wave past full scale, so ToPcm16 clips it to ±32767, not -32768.
TEST(SynthMix, NormalizesAndClipsToSixteenBits) {
    Mix mix(1000, 0.1);
    mix.Add({.frequency = 250, .duration = 0.08, .volume = 3.0, .envelope = {}}, 0);
    auto loud = mix.ToPcm16();
    EXPECT_EQ(*std::max_element(loud.begin(), loud.end()), 32767);
    EXPECT_EQ(*std::min_element(loud.begin(), loud.end()), -32767);
    // Rescales so the peak is half of full scale, about 0.5 × 32767 ≈ 16384.
    mix.Normalize(0.5);
    int peak = 0;
    for (std::int16_t sample : mix.ToPcm16())
        peak = std::max(peak, std::abs(int{sample}));
    EXPECT_NEAR(peak, 16384, 1);
}

}  // namespace

}  // namespace tools
