// The media player on real files, decoded for real and played through SDL's audio driver
// (the test environment selects the silent `dummy` driver, which still takes samples at
// the device's rate), and again as without any sound device, by the wall clock.

#include "platform/media_player.h"
#include "platform/media_file_writer.h"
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

constexpr int kRate = 22050;
constexpr int kWaitMs = 5000;

std::vector<std::int16_t> tone(std::int64_t ms, int channels = 1) {
    const std::int64_t frames = ms * kRate / 1000;
    std::vector<std::int16_t> samples;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double value = 8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
        samples.insert(samples.end(), channels, static_cast<std::int16_t>(value));
    }
    return samples;
}

// Ten pictures a second: red for the first half of the film, blue for the second.
std::vector<QImage> redThenBlue(std::int64_t ms, QSize size) {
    const int count = static_cast<int>(ms / 100);
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(i < count / 2 ? Qt::red : Qt::blue);
        frames.push_back(frame);
    }
    return frames;
}

bool isBlue(const QImage& image) {
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return centre.blue() > 200 && centre.red() < 60 && centre.green() < 60;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using Sound = RealMediaBackend::Sound;

class MediaPlayerTest : public ::testing::TestWithParam<Sound> {
  protected:
    MediaPlayerTest() : player_(std::make_unique<RealMediaBackend>(GetParam())) {}

    QString write(const QString& name, const MediaFileContent& content) {
        const QString path = dir_.filePath(name);
        writeMediaFile(path, content);
        return path;
    }

    QString writeTone(const QString& name, std::int64_t ms) {
        MediaFileContent content;
        content.samples = tone(ms);
        content.sampleRate = kRate;
        return write(name, content);
    }

    QString writeBytes(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    void openFile(const QString& path) {
        player_.setFileName(path);
        player_.open();
    }

    // Plays to the natural end and checks what the launcher relies on there.
    void expectNaturalEnd(QSignalSpy& completions) {
        ASSERT_TRUE(completions.wait(kWaitMs));
        EXPECT_EQ(player_.mode(), MediaMode::Stopped);
        EXPECT_EQ(player_.position(), player_.length());
        QTest::qWait(300);
        EXPECT_EQ(completions.count(), 1);
    }

    QTemporaryDir dir_;
    MediaPlayer player_;
};

TEST_P(MediaPlayerTest, WavPlaysFromStartToItsEndWithOneCompletion) {
    openFile(writeTone("tone.wav", 1200));
    EXPECT_EQ(player_.length(), 1200);
    EXPECT_EQ(player_.mode(), MediaMode::Stopped);
    EXPECT_EQ(player_.position(), 0);
    EXPECT_FALSE(player_.notify());

    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.play();
    EXPECT_EQ(player_.mode(), MediaMode::Playing);
    EXPECT_TRUE(player_.notify());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.position() >= 300; }, kWaitMs));
    EXPECT_LT(player_.position(), player_.length());
    EXPECT_EQ(player_.mode(), MediaMode::Playing);
    expectNaturalEnd(completions);
}

TEST_P(MediaPlayerTest, PauseHoldsThePositionAndPauseAgainResumes) {
    openFile(writeTone("tone.wav", 1500));
    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.position() >= 300; }, kWaitMs));

    player_.pause();
    EXPECT_EQ(player_.mode(), MediaMode::Paused);
    const std::int64_t held = player_.position();
    QTest::qWait(300);
    EXPECT_EQ(player_.position(), held);

    player_.pause();
    EXPECT_EQ(player_.mode(), MediaMode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.position() > held + 100; }, kWaitMs));
    expectNaturalEnd(completions);
}

TEST_P(MediaPlayerTest, SeekAndRewindStopAtTheNewPositionAndPlayGoesOnFromThere) {
    openFile(writeTone("tone.wav", 2000));
    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.position() >= 200; }, kWaitMs));

    player_.seek(1600);
    EXPECT_EQ(player_.mode(), MediaMode::Stopped);
    EXPECT_EQ(player_.position(), 1600);
    QTest::qWait(200);
    EXPECT_EQ(player_.position(), 1600);
    EXPECT_EQ(completions.count(), 0);

    player_.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.position() > 1650; }, kWaitMs));
    player_.rewind();
    EXPECT_EQ(player_.mode(), MediaMode::Stopped);
    EXPECT_EQ(player_.position(), 0);

    player_.seek(1700);
    player_.play();
    expectNaturalEnd(completions);
}

TEST_P(MediaPlayerTest, PlayingAtTheEndEndsAtOnce) {
    openFile(writeTone("tone.wav", 500));
    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.seek(10000);
    EXPECT_EQ(player_.position(), 500);
    player_.play();
    expectNaturalEnd(completions);
}

TEST_P(MediaPlayerTest, FilmWithSoundShowsItsPicturesInTheGivenPageAtItsOwnSize) {
    MediaFileContent content;
    content.frames = redThenBlue(1000, {64, 48});
    content.samples = tone(1000, 2);
    content.channels = 2;
    content.sampleRate = kRate;
    openFile(write("film.avi", content));
    EXPECT_EQ(player_.length(), 1000);

    QWidget page;
    page.resize(600, 420);
    player_.setVideoWindow(&page);
    player_.setDisplayRect(QRect(120, 40, 0, 0));
    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.play();
    ASSERT_NE(player_.videoWidget(), nullptr);
    EXPECT_EQ(player_.videoWidget()->parentWidget(), &page);
    EXPECT_EQ(player_.videoWidget()->geometry(), QRect(120, 40, 64, 48));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player_.videoWidget()->frame().isNull(); }, kWaitMs));
    EXPECT_FALSE(isBlue(player_.videoWidget()->frame()));
    expectNaturalEnd(completions);
    EXPECT_TRUE(isBlue(player_.videoWidget()->frame()));
}

TEST_P(MediaPlayerTest, SilentFilmFollowsTheWallClockInAStretchedRectangle) {
    MediaFileContent content;
    content.frames = redThenBlue(800, {33, 25});
    openFile(write("silent.avi", content));
    EXPECT_EQ(player_.length(), 800);

    QWidget page;
    player_.setVideoWindow(&page);
    player_.setDisplayRect(QRect(10, 20, 160, 120));
    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.play();
    EXPECT_EQ(player_.videoWidget()->geometry(), QRect(10, 20, 160, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.position() >= 200; }, kWaitMs));
    EXPECT_LT(player_.position(), player_.length());
    expectNaturalEnd(completions);
    EXPECT_TRUE(isBlue(player_.videoWidget()->frame()));

    player_.close();
    EXPECT_TRUE(player_.videoWidget()->isHidden());
    EXPECT_TRUE(player_.videoWidget()->frame().isNull());
}

TEST_P(MediaPlayerTest, FileNameReadsBackAsSetWhileOpenResolvesCaseAndBackslashes) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Sounds"));
    writeTone("Sounds/Click.wav", 300);
    const QString asWritten = dir_.path() + "\\SOUNDS\\CLICK.WAV";
    player_.setFileName(asWritten);
    player_.open();
    EXPECT_EQ(player_.fileName(), asWritten);
    EXPECT_EQ(player_.length(), 300);
}

// A file whose sound stops before its header says ends cleanly when its samples run out.
TEST_P(MediaPlayerTest, TruncatedWavEndsCleanlyAtItsLength) {
    QFile whole(writeTone("whole.wav", 1000));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    openFile(writeBytes("cut.wav", bytes.left(bytes.size() / 2)));
    QSignalSpy completions(&player_, &MediaPlayer::completed);
    player_.play();
    expectNaturalEnd(completions);
}

INSTANTIATE_TEST_SUITE_P(SoundOutputs, MediaPlayerTest,
                         ::testing::Values(Sound::SharedDevice, Sound::Silent),
                         [](const auto& info) {
                             return info.param == Sound::Silent ? "Silent" : "Device";
                         });

// A WAV written by a program that could not seek back says nothing of its data size.
TEST(MediaPlayerLengthTest, WavWithAnOpenDataSizeStillHasItsLength) {
    QTemporaryDir dir;
    const QString written = dir.filePath("written.wav");
    MediaFileContent content;
    content.samples = tone(1000);
    content.sampleRate = kRate;
    writeMediaFile(written, content);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    ASSERT_GT(data, 0);
    bytes.replace(data + 4, 4, QByteArray(4, '\xff'));
    const QString streamed = dir.filePath("streamed.wav");
    writeFile(streamed, bytes);

    MediaPlayer player;
    player.setFileName(streamed);
    player.open();
    EXPECT_EQ(player.length(), 1000);
}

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

TEST_P(MediaPlayerBadFileTest, OpenRaisesAnErrorNamingTheFile) {
    const BadFile& bad = GetParam();
    const QString name = dir_.filePath("BAD.WAV");
    if (!bad.bytes.isNull()) writeFile(name, bad.bytes);
    player_.setFileName(name);
    try {
        player_.open();
        FAIL() << "no error for " << bad.label;
    } catch (const MediaError& error) {
        EXPECT_EQ(error.fileName(), name);
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(name));
    }
    EXPECT_EQ(player_.mode(), MediaMode::Closed);
    EXPECT_EQ(player_.fileName(), name);
    player_.play();
    EXPECT_EQ(player_.mode(), MediaMode::Closed);
}

// Every byte of the literal, the zeros inside it included, but not its terminator.
template <std::size_t N>
QByteArray literalBytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MediaPlayerBadFileTest,
    ::testing::Values(BadFile{"missing", QByteArray()}, BadFile{"empty", QByteArray("")},
                      BadFile{"text", QByteArray("/ comment\r\n0,1\r\n")},
                      BadFile{"garbage", QByteArray(4096, '\x5a')},
                      BadFile{"cut inside the format chunk",
                              literalBytes("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0")},
                      BadFile{"a picture", literalBytes("GIF89a\x01\0\x01\0\0\0\0;")}),
    [](const auto& info) {
        QString label = QString::fromLatin1(info.param.label);
        label.replace(' ', '_');
        return label.toStdString();
    });

}  // namespace

}  // namespace miramu
