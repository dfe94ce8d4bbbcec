// The media player on real files, decoded for real and played through SDL's audio driver
// (the test environment selects the silent `dummy` driver, which still takes samples at
// the device's rate), and again as without any sound device, by the wall clock.

#include "platform/media_player.h"
#include "platform/media_file_writer.h"
#include "platform/media_heard_clock.h"
#include "platform/media_real_backend.h"
#include "platform/media_video_widget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace miramu {

namespace {

// kRate is the sample rate of every tone written here. kWaitMs caps each wait for playback to
// progress or end.
constexpr int kRate = 22050;
constexpr int kWaitMs = 5000;

// Writes ms × 22050 / 1000 frames of a 440 Hz sine at amplitude 8000; 1200 ms gives 26460 frames.
// Each value is repeated once per channel, so a stereo frame carries the same sample on both
// sides.
std::vector<std::int16_t> Tone(std::int64_t ms, int channels = 1) {
    const std::int64_t frames = ms * kRate / 1000;
    std::vector<std::int16_t> samples;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double value = 8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
        samples.insert(samples.end(), channels, static_cast<std::int16_t>(value));
    }
    return samples;
}

// Ten pictures a second: red for the first half of the film, blue for the second.
std::vector<QImage> RedThenBlue(std::int64_t ms, QSize size) {
    // One picture per 100 ms, with the first half red. For example, 1000 ms gives 10 pictures, 0–4
    // red and 5–9 blue, and 800 ms gives 8 pictures with 4 red.
    const int count = static_cast<int>(ms / 100);
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(i < count / 2 ? Qt::red : Qt::blue);
        frames.push_back(frame);
    }
    return frames;
}

// Reads only the centre pixel and allows some tolerance in each channel rather than an exact
// match.
bool IsBlue(const QImage& image) {
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return centre.blue() > 200 && centre.red() < 60 && centre.green() < 60;
}

// A failing ASSERT here returns from this function only, leaving the calling test to carry on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes the file and reads its bytes back, for a test to change them.
QByteArray WriteAndReadBack(const QString& path, const MediaFileContent& content) {
    WriteMediaFile(path, content);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

using Sound = RealMediaBackend::Sound;

// Every test runs once with the shared SDL device and once with the silent, wall-clock output.
class MediaPlayerTest : public ::testing::TestWithParam<Sound> {
  protected:
    // dir_ is declared before player_, so the player is destroyed before the temporary folder it
    // reads from is removed.
    MediaPlayerTest() : player_(std::make_unique<RealMediaBackend>(GetParam())) {}

    QString Write(const QString& name, const MediaFileContent& content) {
        const QString path = dir_.filePath(name);
        WriteMediaFile(path, content);
        return path;
    }

    QString WriteTone(const QString& name, std::int64_t ms) {
        MediaFileContent content;
        content.samples = Tone(ms);
        content.sampleRate = kRate;
        return Write(name, content);
    }

    QString WriteBytes(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        WriteFile(path, bytes);
        return path;
    }

    void OpenFile(const QString& path) {
        player_.SetFileName(path);
        player_.Open();
    }

    // Plays to the natural end and checks what the launcher relies on there.
    void ExpectNaturalEnd(QSignalSpy& completions) {
        ASSERT_TRUE(completions.wait(kWaitMs));
        EXPECT_EQ(player_.Mode(), MediaMode::Stopped);
        EXPECT_EQ(player_.Position(), player_.Length());
        QTest::qWait(300);
        EXPECT_EQ(completions.count(), 1);
    }

    QTemporaryDir dir_;
    MediaPlayer player_;
};

// Notify is false before Play and true while playing. The position must be seen partway through,
// then reach the end.
TEST_P(MediaPlayerTest, WavPlaysFromStartToItsEndWithOneCompletion) {
    OpenFile(WriteTone("tone.wav", 1200));
    EXPECT_EQ(player_.Length(), 1200);
    EXPECT_EQ(player_.Mode(), MediaMode::Stopped);
    EXPECT_EQ(player_.Position(), 0);
    EXPECT_FALSE(player_.Notify());

    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Play();
    EXPECT_EQ(player_.Mode(), MediaMode::Playing);
    EXPECT_TRUE(player_.Notify());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() >= 300; }, kWaitMs));
    EXPECT_LT(player_.Position(), player_.Length());
    EXPECT_EQ(player_.Mode(), MediaMode::Playing);
    ExpectNaturalEnd(completions);
}

// A paused position must not move for 300 ms. Calling Pause again resumes, and the position passes
// the held value by 100.
TEST_P(MediaPlayerTest, PauseHoldsThePositionAndPauseAgainResumes) {
    OpenFile(WriteTone("tone.wav", 1500));
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() >= 300; }, kWaitMs));

    player_.Pause();
    EXPECT_EQ(player_.Mode(), MediaMode::Paused);
    const std::int64_t held = player_.Position();
    QTest::qWait(300);
    EXPECT_EQ(player_.Position(), held);

    player_.Pause();
    EXPECT_EQ(player_.Mode(), MediaMode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() > held + 100; }, kWaitMs));
    ExpectNaturalEnd(completions);
}

// Seek and Rewind both leave the player stopped at the new position, with no completion. Play then
// continues from that position, and a seek to 1700 plays on to the natural end.
TEST_P(MediaPlayerTest, SeekAndRewindStopAtTheNewPositionAndPlayGoesOnFromThere) {
    OpenFile(WriteTone("tone.wav", 2000));
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() >= 200; }, kWaitMs));

    player_.Seek(1600);
    EXPECT_EQ(player_.Mode(), MediaMode::Stopped);
    EXPECT_EQ(player_.Position(), 1600);
    QTest::qWait(200);
    EXPECT_EQ(player_.Position(), 1600);
    EXPECT_EQ(completions.count(), 0);

    player_.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() > 1650; }, kWaitMs));
    player_.Rewind();
    EXPECT_EQ(player_.Mode(), MediaMode::Stopped);
    EXPECT_EQ(player_.Position(), 0);

    player_.Seek(1700);
    player_.Play();
    ExpectNaturalEnd(completions);
}

// A seek past the end clamps to the length, 500. Play there must still complete exactly once.
TEST_P(MediaPlayerTest, PlayingAtTheEndEndsAtOnce) {
    OpenFile(WriteTone("tone.wav", 500));
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Seek(10000);
    EXPECT_EQ(player_.Position(), 500);
    player_.Play();
    ExpectNaturalEnd(completions);
}

// The display rectangle has zero size, so the picture takes the film's own 64×48 at (120, 40) on
// the given page. The first frame shown is red and the last one blue.
TEST_P(MediaPlayerTest, FilmWithSoundShowsItsPicturesInTheGivenPageAtItsOwnSize) {
    MediaFileContent content;
    content.frames = RedThenBlue(1000, {64, 48});
    content.samples = Tone(1000, 2);
    content.channels = 2;
    content.sampleRate = kRate;
    OpenFile(Write("film.avi", content));
    EXPECT_EQ(player_.Length(), 1000);

    QWidget page;
    page.resize(600, 420);
    player_.SetVideoWindow(&page);
    player_.SetDisplayRect(QRect(120, 40, 0, 0));
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Play();
    ASSERT_NE(player_.VideoWidget(), nullptr);
    EXPECT_EQ(player_.VideoWidget()->parentWidget(), &page);
    EXPECT_EQ(player_.VideoWidget()->geometry(), QRect(120, 40, 64, 48));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player_.VideoWidget()->Frame().isNull(); }, kWaitMs));
    EXPECT_FALSE(IsBlue(player_.VideoWidget()->Frame()));
    ExpectNaturalEnd(completions);
    EXPECT_TRUE(IsBlue(player_.VideoWidget()->Frame()));
}

// With no samples the film follows the wall clock. The rectangle's given 160×120 is used as is,
// stretching the 33×25 pictures. Close hides the widget and clears its frame.
TEST_P(MediaPlayerTest, SilentFilmFollowsTheWallClockInAStretchedRectangle) {
    MediaFileContent content;
    content.frames = RedThenBlue(800, {33, 25});
    OpenFile(Write("silent.avi", content));
    EXPECT_EQ(player_.Length(), 800);

    QWidget page;
    player_.SetVideoWindow(&page);
    player_.SetDisplayRect(QRect(10, 20, 160, 120));
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Play();
    EXPECT_EQ(player_.VideoWidget()->geometry(), QRect(10, 20, 160, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.Position() >= 200; }, kWaitMs));
    EXPECT_LT(player_.Position(), player_.Length());
    ExpectNaturalEnd(completions);
    EXPECT_TRUE(IsBlue(player_.VideoWidget()->Frame()));

    player_.Close();
    EXPECT_TRUE(player_.VideoWidget()->isHidden());
    EXPECT_TRUE(player_.VideoWidget()->Frame().isNull());
}

// The name is set with backslashes and in upper case. FileName must return it unchanged, while
// Open finds Sounds/Click.wav and reads its 300 ms length.
TEST_P(MediaPlayerTest, FileNameReadsBackAsSetWhileOpenResolvesCaseAndBackslashes) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Sounds"));
    WriteTone("Sounds/Click.wav", 300);
    const QString asWritten = dir_.path() + "\\SOUNDS\\CLICK.WAV";
    player_.SetFileName(asWritten);
    player_.Open();
    EXPECT_EQ(player_.FileName(), asWritten);
    EXPECT_EQ(player_.Length(), 300);
}

// A file whose sound stops before its header says ends cleanly when its samples run out.
TEST_P(MediaPlayerTest, TruncatedWavEndsCleanlyAtItsLength) {
    // The second half of the bytes is dropped while the header still declares the full second.
    // Playback must still end once.
    QFile whole(WriteTone("whole.wav", 1000));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    OpenFile(WriteBytes("cut.wav", bytes.left(bytes.size() / 2)));
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    player_.Play();
    ExpectNaturalEnd(completions);
}

// Names the instances Device and Silent.
INSTANTIATE_TEST_SUITE_P(SoundOutputs, MediaPlayerTest,
                         ::testing::Values(Sound::SharedDevice, Sound::Silent),
                         [](const auto& info) {
                             return info.param == Sound::Silent ? "Silent" : "Device";
                         });

// A device of 1000 frames a second with a buffer of 20 frames, so that a frame is a
// millisecond: the count follows the wall clock between the device's takes, inside what the
// device has taken less its buffer, and never steps back.
TEST(HeardClockTest, FollowsTheDeviceSmoothlyAndNeverStepsBack) {
    using namespace std::chrono_literals;
    // A default time_point is the clock's epoch and serves as the test's start.
    const HeardClock::Clock::time_point start;
    HeardClock clock;
    // The device rate is 1000 frames a second. The count stays between what was taken less the
    // buffer and what was taken, advancing by the wall clock. At 30 ms the count is 20, capped by
    // the 20 frames taken. At 35 ms it is 25, five more by the clock. At 40 ms, with 100 taken, it
    // jumps to 100 − 20 = 80. A later take of 90 gives a floor of 70, below 81, so the count stays
    // at 81.
    clock.Reset(1000);
    EXPECT_EQ(clock.Frames(20, 20, start + 50ms), 0) << "held until it runs";
    clock.Run(start);
    const struct {
        std::chrono::milliseconds at;
        std::int64_t taken;
        std::int64_t heard;
        const char* what;
    } steps[] = {
        {0ms, 0, 0, "nothing taken yet"},
        {5ms, 20, 5, "the first buffer is heard as the time passes"},
        {15ms, 20, 15, "between takes"},
        {30ms, 20, 20, "a slow device: no more than it took"},
        {35ms, 40, 25, "on from there by the wall clock"},
        {40ms, 100, 80, "a device that raced ahead: what it took less its buffer"},
        {41ms, 100, 81, "on from there"},
        {41ms, 90, 81, "never back"},
    };
    for (const auto& step : steps)
        EXPECT_EQ(clock.Frames(step.taken, 20, start + step.at), step.heard) << step.what;
    // While held, time passes without the count moving. After Run at 100 ms it advances again,
    // reaching 91 ten milliseconds later. Reset returns it to 0.
    clock.Hold();
    EXPECT_EQ(clock.Frames(100, 20, start + 100ms), 81) << "held where it stood";
    clock.Run(start + 100ms);
    EXPECT_EQ(clock.Frames(100, 20, start + 110ms), 91);
    clock.Reset(1000);
    EXPECT_EQ(clock.Frames(0, 20, start + 120ms), 0);
}

// A WAV written by a program that could not seek back says nothing of its data size.
TEST(MediaPlayerLengthTest, WavWithAnOpenDataSizeStillHasItsLength) {
    QTemporaryDir dir;
    MediaFileContent content;
    content.samples = Tone(1000);
    content.sampleRate = kRate;
    QByteArray bytes = WriteAndReadBack(dir.filePath("written.wav"), content);
    // The first "data" is the chunk id. Its 4-byte size follows, and here it is overwritten with
    // 0xFFFFFFFF.
    const qsizetype data = bytes.indexOf("data");
    ASSERT_GT(data, 0);
    bytes.replace(data + 4, 4, QByteArray(4, '\xff'));
    const QString streamed = dir.filePath("streamed.wav");
    WriteFile(streamed, bytes);

    MediaPlayer player;
    player.SetFileName(streamed);
    player.Open();
    EXPECT_EQ(player.Length(), 1000);
}

// WAV files that open but give the sound device nothing: the player ends them at once,
// and a loop that restarts them at each end would spin.
struct SilentWav {
    const char* label;
    int sampleRate;
    // Written over the 2-byte format tag in the fmt chunk.
    std::uint16_t formatTag;  // written over PCM's 1 in the format chunk
};

// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(const SilentWav& file, std::ostream* out) {
    *out << file.label;
}

class MediaPlayerSilentWavTest : public ::testing::TestWithParam<SilentWav> {
  protected:
    // Writes one second of mono samples, sampleRate values of 100. It then overwrites the format
    // tag 8 bytes after "fmt " (past the id and the size), low byte first.
    QString Write() {
        const SilentWav& wav = GetParam();
        const QString path = dir_.filePath("SILENT.WAV");
        MediaFileContent content;
        content.samples.assign(static_cast<std::size_t>(wav.sampleRate), 100);  // one second
        content.sampleRate = wav.sampleRate;
        QByteArray bytes = WriteAndReadBack(path, content);
        const qsizetype format = bytes.indexOf("fmt ");
        EXPECT_GT(format, 0);
        bytes[format + 8] = static_cast<char>(wav.formatTag & 0xff);
        bytes[format + 9] = static_cast<char>(wav.formatTag >> 8);
        WriteFile(path, bytes);
        return path;
    }

    QTemporaryDir dir_;
    MediaPlayer player_{std::make_unique<RealMediaBackend>(Sound::SharedDevice)};
};

// The first Play completes once. Rewinding and playing again leaves the player stopped with no
// further completion. Only a new Open plays the file again. Across both plays, stderr must name
// the file once.
TEST_P(MediaPlayerSilentWavTest, PlaysOncePerOpenAndSaysSoOnce) {
    player_.SetFileName(Write());
    player_.Open();
    QSignalSpy completions(&player_, &MediaPlayer::Completed);
    ::testing::internal::CaptureStderr();
    player_.Play();
    ASSERT_TRUE(completions.wait(kWaitMs));
    for (int loop = 0; loop < 3; ++loop) {
        player_.Rewind();
        player_.Play();
        EXPECT_EQ(player_.Mode(), MediaMode::Stopped);
    }
    QTest::qWait(300);
    EXPECT_EQ(completions.count(), 1);

    // A new open plays it once more.
    player_.Open();
    player_.Play();
    ASSERT_TRUE(completions.wait(kWaitMs));
    EXPECT_EQ(completions.count(), 2);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count(QStringLiteral("SILENT.WAV")), 1) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, MediaPlayerSilentWavTest,
                         ::testing::Values(SilentWav{"rate_below_the_resampler", 500, 0x0001},
                                           SilentWav{"codec_that_decodes_nothing", 22050, 0x0002}),
                         [](const auto& info) { return std::string(info.param.label); });

// Holds the label that names a test case and the bytes written to BAD.WAV.
struct BadFile {
    const char* label;
    QByteArray bytes;  // null: the file does not exist
};

void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.label;
}

class MediaPlayerBadFileTest : public ::testing::TestWithParam<BadFile> {
  protected:
    QTemporaryDir dir_;
    MediaPlayer player_;
};

// Open must throw a MediaError whose file name and message both carry the path. The player stays
// Closed with its name kept, and Play must not leave the Closed mode.
TEST_P(MediaPlayerBadFileTest, OpenRaisesAnErrorNamingTheFile) {
    const BadFile& bad = GetParam();
    const QString name = dir_.filePath("BAD.WAV");
    if (!bad.bytes.isNull()) WriteFile(name, bad.bytes);
    player_.SetFileName(name);
    try {
        player_.Open();
        FAIL() << "no error for " << bad.label;
    } catch (const MediaError& error) {
        EXPECT_EQ(error.FileName(), name);
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(name));
    }
    EXPECT_EQ(player_.Mode(), MediaMode::Closed);
    EXPECT_EQ(player_.FileName(), name);
    player_.Play();
    EXPECT_EQ(player_.Mode(), MediaMode::Closed);
}

// Every byte of the literal, the zeros inside it included, but not its terminator.
template <std::size_t N>
QByteArray LiteralBytes(const char (&text)[N]) {
    // N − 1 keeps the embedded zeros but drops the terminator. A plain const char* constructor
    // would stop at the first zero.
    return QByteArray(text, N - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MediaPlayerBadFileTest,
    ::testing::Values(BadFile{"missing", QByteArray()}, BadFile{"empty", QByteArray("")},
                      BadFile{"text", QByteArray("/ comment\r\n0,1\r\n")},
                      BadFile{"garbage", QByteArray(4096, '\x5a')},
                      BadFile{"cut inside the format chunk",
                              LiteralBytes("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0")},
                      BadFile{"a picture", LiteralBytes("GIF89a\x01\0\x01\0\0\0\0;")}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in test names, so spaces become
        // underscores.
        QString label = QString::fromLatin1(info.param.label);
        label.replace(' ', '_');
        return label.toStdString();
    });

}  // namespace

}  // namespace miramu
