// The settings file, the switches over it, and the volumes on their way to the sound.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <cstdint>

#include "demo_form_support.h"
#include "form/command_line.h"
#include "form/launcher_settings.h"
#include "platform/media_audio_output.h"
#include "platform/media_player.h"

namespace miramu {

namespace {

// Each case writes settings.ini into a fresh temporary folder, reads it back, and compares every
// field. Both the missing file and the file full of bad values must give a default
// LauncherSettings. So volume 101, music_volume -1, a non-number, scale 17 and fullscreen=maybe
// are each ignored, not clamped.
TEST(LauncherSettings, ReadFromTheFileWithBadValuesLeftAtTheirDefaults) {
    struct Case {
        const char* name;
        QByteArray text;
        LauncherSettings expected;
    };
    // Builds the expected value from defaults and applies only the given changes, so each case
    // states just the fields it sets.
    const auto with = [](auto change) {
        LauncherSettings settings;
        change(settings);
        return settings;
    };
    const Case cases[] = {
        {"no file", {}, {}},
        {"every value",
         "fullscreen=true\nscale=3\nsmooth=true\nvolume=80\nmusic_volume=50\neffects_volume=0\n",
         with([](LauncherSettings& s) {
             s.fullScreen = true;
             s.scale = 3;
             s.smoothScale = true;
             s.volume = 80;
             s.musicVolume = 50;
             s.effectsVolume = 0;
         })},
        {"out of range and no numbers",
         "volume=101\nmusic_volume=-1\neffects_volume=loud\nscale=17\nfullscreen=maybe\n",
         {}},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.path() + "/settings.ini";
        // Empty text means no file is written at all, so the read sees a missing path.
        if (!c.text.isEmpty()) WriteFile(folder.path(), "settings.ini", c.text);
        const LauncherSettings read = ReadLauncherSettings(path);
        EXPECT_EQ(read.fullScreen, c.expected.fullScreen) << c.name;
        EXPECT_EQ(read.scale, c.expected.scale) << c.name;
        EXPECT_EQ(read.smoothScale, c.expected.smoothScale) << c.name;
        EXPECT_EQ(read.volume, c.expected.volume) << c.name;
        EXPECT_EQ(read.musicVolume, c.expected.musicVolume) << c.name;
        EXPECT_EQ(read.effectsVolume, c.expected.effectsVolume) << c.name;
    }
}

// Switches are accepted both as `--name value` and as `--name=value`. The gains combine the
// overall volume with each part's own. With volume 50 and music 40, the music gain is 0.5 × 0.4 =
// 0.2, and effects at 0 give 0.
TEST(LauncherSettings, SwitchesOverrideTheFileAndBadOnesAreRefused) {
    const LauncherOptions options =
        ParseLauncherArguments({"--fullscreen", "--scale", "2", "--volume=50", "--music-volume",
                                "40", "--effects-volume=0"});
    ASSERT_TRUE(options.error.isEmpty()) << options.error.toStdString();
    const LauncherSettings settings = WithOptions(LauncherSettings{}, options);
    EXPECT_TRUE(settings.fullScreen);
    EXPECT_EQ(settings.scale, 2);
    EXPECT_FLOAT_EQ(settings.MusicGain(), 0.2f);
    EXPECT_FLOAT_EQ(settings.EffectsGain(), 0.0f);

    LauncherSettings file;
    file.fullScreen = true;
    // `--window` must turn off a full screen that the file asked for.
    EXPECT_FALSE(WithOptions(file, ParseLauncherArguments({"--window"})).fullScreen);

    // A value out of range, a switch with no value, scale 0 and a non-number must each leave an
    // error message.
    for (const QStringList& bad : {QStringList{"--volume", "101"}, QStringList{"--volume"},
                                   QStringList{"--scale=0"}, QStringList{"--music-volume=x"}})
        EXPECT_FALSE(ParseLauncherArguments(bad).error.isEmpty()) << bad.join(' ').toStdString();
}

// The file lies in a subfolder that WriteFile creates. Saving the full-screen choice must keep the
// volume already written there.
TEST(LauncherSettings, TheFullScreenChoiceIsSavedBesideTheOtherValues) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/miramu/settings.ini";
    WriteFile(folder.path(), "miramu/settings.ini", "volume=30\n");
    SaveFullScreenChoice(path, true);
    const LauncherSettings read = ReadLauncherSettings(path);
    EXPECT_TRUE(read.fullScreen);
    EXPECT_EQ(read.volume, 30);
}

using VolumeTest = DemoFormTest;

// The clicks take the effects' volume, everything else (music, films) the music's.
TEST_F(VolumeTest, EverySoundPlaysAtItsVolume) {
    // The first gain goes to music and films, and the second to clicks, as the cases below show:
    // MBGM and MOVIE play at 0.25, both click files at 0.5.
    form_->SetGains(0.25f, 0.5f);
    struct Case {
        const char* file;
        float gain;
    };
    for (const Case c : {Case{"MENU/MBGM.WAV", 0.25f}, Case{"MENU/MCLICK.WAV", 0.5f},
                         Case{"CLICK.WAV", 0.5f}, Case{"2/MOVIE.AVI", 0.25f}}) {
        form_->PlayFile(DataFolder() + c.file);
        EXPECT_FLOAT_EQ(media_->Gain(), c.gain) << c.file;
    }
}

// A gain above 1 reaches the shared device as 1.0. Applying 0.5 truncates toward zero. For
// example, 32767 × 0.5 = 16383.5 becomes 16383, and ±101 × 0.5 = ±50.5 becomes ±50. -32768 halves
// exactly to -16384.
TEST(AudioOutputGain, ReachesTheDeviceAndScalesTheSamples) {
    MediaPlayer player;
    player.SetGain(0.3f);
    EXPECT_FLOAT_EQ(MediaAudioOutput::Shared().Gain(), 0.3f);
    player.SetGain(1.5f);
    EXPECT_FLOAT_EQ(MediaAudioOutput::Shared().Gain(), 1.0f);

    std::array<std::int16_t, 4> samples = {32767, -32768, 101, -101};
    MediaAudioOutput::ApplyGain(samples, 0.5f);
    EXPECT_EQ(samples, (std::array<std::int16_t, 4>{16383, -16384, 50, -50}));
}

}  // namespace

}  // namespace miramu
