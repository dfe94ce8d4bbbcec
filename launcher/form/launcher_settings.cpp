/*
 * Loads the player's window and volume settings from an INI file, keeping each default when a key
 * is missing or its value is unusable. Command-line switches are then laid over the file's values
 * with WithOptions, so ReadLauncherSettings comes first. MusicGain and EffectsGain turn the
 * percentages into gains, and SaveFullScreenChoice writes the one value back.
 */
#include "form/launcher_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

#include "form/command_line.h"

namespace miramu {

namespace {

// A missing key falls back silently. A value that is present but not an integer, or lies outside
// low to high, is reported on stderr and also falls back. Surrounding spaces are trimmed first, so
// " 42 " reads as 42.
int ReadInt(const QSettings& file, const char* key, int fallback, int low, int high) {
    const QVariant value = file.value(QLatin1String(key));
    if (!value.isValid()) return fallback;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (ok && number >= low && number <= high) return number;
    std::fprintf(stderr, "miramu: %s: %s=%s is no number from %d to %d; using %d\n",
                 qPrintable(file.fileName()), key, qPrintable(value.toString()), low, high,
                 fallback);
    return fallback;
}

// Matching ignores case, and only "true", "1", "false" and "0" count. Any other text keeps the
// fallback without a message, and so does a missing key.
bool ReadBool(const QSettings& file, const char* key, bool fallback) {
    const QString value = file.value(QLatin1String(key)).toString().trimmed().toLower();
    if (value == QLatin1String("true") || value == QLatin1String("1")) return true;
    if (value == QLatin1String("false") || value == QLatin1String("0")) return false;
    return fallback;
}

// Both volumes are percentages, so their product is divided by 100 squared. For example, master 50
// and part 80 give 4000 / 10000 = 0.4. Float math keeps the result from truncating to 0.
float Gain(int master, int part) {
    return static_cast<float>(master) * static_cast<float>(part) /
           static_cast<float>(LauncherSettings::kMaxVolume * LauncherSettings::kMaxVolume);
}

}  // namespace

float LauncherSettings::MusicGain() const {
    return Gain(volume, musicVolume);
}

float LauncherSettings::EffectsGain() const {
    return Gain(volume, effectsVolume);
}

QString LauncherSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/miramu/settings.ini");
}

LauncherSettings ReadLauncherSettings(const QString& path) {
    LauncherSettings settings;
    const QSettings file(path, QSettings::IniFormat);
    settings.fullScreen = ReadBool(file, "fullscreen", settings.fullScreen);
    settings.smoothScale = ReadBool(file, "smooth", settings.smoothScale);
    // Scale 0 is accepted and means the largest factor that fits the screen.
    settings.scale = ReadInt(file, "scale", settings.scale, 0, LauncherSettings::kMaxScale);
    constexpr int kMax = LauncherSettings::kMaxVolume;
    settings.volume = ReadInt(file, "volume", settings.volume, 0, kMax);
    settings.musicVolume = ReadInt(file, "music_volume", settings.musicVolume, 0, kMax);
    settings.effectsVolume = ReadInt(file, "effects_volume", settings.effectsVolume, 0, kMax);
    return settings;
}

LauncherSettings WithOptions(LauncherSettings settings, const LauncherOptions& options) {
    // Only switches that were actually given replace a value. smoothScale is not overridden here
    // and keeps the file's choice.
    settings.fullScreen = options.fullScreen.value_or(settings.fullScreen);
    settings.scale = options.scale.value_or(settings.scale);
    settings.volume = options.volume.value_or(settings.volume);
    settings.musicVolume = options.musicVolume.value_or(settings.musicVolume);
    settings.effectsVolume = options.effectsVolume.value_or(settings.effectsVolume);
    return settings;
}

void SaveFullScreenChoice(const QString& path, bool fullScreen) {
    // The config folder may not exist yet. QSettings loads the existing file, so the other keys
    // are kept.
    QDir().mkpath(QFileInfo(path).path());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("fullscreen"), fullScreen);
    // The write is flushed now, so status() reports a failure at this point rather than later.
    file.sync();
    if (file.status() != QSettings::NoError)
        std::fprintf(stderr, "miramu: cannot write %s\n", qPrintable(path));
}

}  // namespace miramu
