#pragma once

#include <QString>

#include <optional>

namespace miramu {

struct LauncherOptions;

// What a player may set beyond the original launcher: how the window shows and how loud it
// plays. Read from $XDG_CONFIG_HOME/miramu/settings.ini; switches override a run's values.
struct LauncherSettings {
    static constexpr int kMaxVolume = 100;
    static constexpr int kMaxScale = 16;

    bool fullScreen = false;
    int scale = 0;             // 0: the largest that fits the screen
    bool smoothScale = false;  // any factor, smoothed; otherwise whole factors only
    int volume = kMaxVolume;   // 0 ... 100, over both of the others
    int musicVolume = kMaxVolume;
    int effectsVolume = kMaxVolume;

    // 0 ... 1: the master volume times the music's or the effects'.
    float MusicGain() const;
    float EffectsGain() const;
};

QString LauncherSettingsPath();
// A missing file gives the defaults; a value that is no number or out of range keeps its
// default and is named on stderr.
LauncherSettings ReadLauncherSettings(const QString& path);
// The switches given on the command line, over the file's values.
LauncherSettings WithOptions(LauncherSettings settings, const LauncherOptions& options);
// Remembers the full-screen choice, leaving the file's other values as they are.
void SaveFullScreenChoice(const QString& path, bool fullScreen);

}  // namespace miramu
