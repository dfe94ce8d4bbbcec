// What opening and decoding a sound costs: opening is what every click waits for, and
// decoding must stay far ahead of real time.

#include "platform/media_decoder.h"
#include "platform/media_file_writer.h"
#include "platform/media_player.h"
#include "platform/media_real_backend.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace miramu {

namespace {

constexpr int kSoundSeconds = 10;

// A ten-second tone in the given format, written once per run.
QString ToneFile(int sampleRate, int channels) {
    static QTemporaryDir dir;
    const QString path =
        dir.filePath(QStringLiteral("TONE_%1_%2.WAV").arg(sampleRate).arg(channels));
    if (QFile::exists(path)) return path;
    MediaFileContent content;
    content.sampleRate = sampleRate;
    content.channels = channels;
    for (int i = 0; i < sampleRate * kSoundSeconds; ++i) {
        const auto value = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
        content.samples.insert(content.samples.end(), channels, value);
    }
    WriteMediaFile(path, content);
    return path;
}

void OpenWav(benchmark::State& state) {
    const std::string path = QFile::encodeName(ToneFile(44100, 2)).toStdString();
    for (auto _ : state) {
        MediaDecoder decoder(path);
        benchmark::DoNotOptimize(decoder.LengthMs());
    }
}
BENCHMARK(OpenWav)->Unit(benchmark::kMicrosecond);

// The player's whole open: the name resolved (its last part in another letter case, so
// the folder is searched), the file opened.
void OpenWavThroughThePlayer(benchmark::State& state) {
    const QString path = ToneFile(44100, 2);
    MediaPlayer player(std::make_unique<RealMediaBackend>(RealMediaBackend::Sound::Silent));
    player.SetFileName(path.left(path.lastIndexOf('/') + 1) + "tone_44100_2.wav");
    for (auto _ : state) {
        player.Open();
        benchmark::DoNotOptimize(player.Length());
    }
}
BENCHMARK(OpenWavThroughThePlayer)->Unit(benchmark::kMicrosecond);

// Ten seconds of sound decoded into the device's format; the argument is the file's rate
// (22050 Hz mono is resampled and spread to both channels, 44100 Hz stereo is copied).
void DecodeWav(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const std::string path = QFile::encodeName(ToneFile(rate, rate == 44100 ? 2 : 1)).toStdString();
    for (auto _ : state) {
        MediaDecoder decoder(path);
        decoder.EnableAudio({44100, 2});
        MediaDecodedChunk chunk;
        while (!decoder.AtEnd()) {
            decoder.DecodeNext(chunk);
            chunk.samples.clear();
        }
    }
    state.counters["sound_s_per_s"] = benchmark::Counter(
        static_cast<double>(kSoundSeconds) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeWav)->Arg(22050)->Arg(44100)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace miramu
