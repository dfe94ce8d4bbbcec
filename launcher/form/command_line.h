#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace miramu {

// The launcher's own switches. They are read before the application object exists, so
// that --help and --version answer on a machine without a display.
struct LauncherOptions {
    QString dataFolder;  // absolute; empty: the DATA folder beside the program
    bool showHelp = false;
    bool showVersion = false;
    bool checkData = false;  // check the data set instead of playing it
    bool watchData = false;  // reload the data set when one of its files changes
    // Over the settings file's values for this run; not saved.
    std::optional<bool> fullScreen;
    std::optional<int> scale;
    std::optional<int> volume;
    std::optional<int> musicVolume;
    std::optional<int> effectsVolume;
    QString error;  // non-empty: the switches were not understood
};

// `arguments` without the program's name.
LauncherOptions ParseLauncherArguments(const QStringList& arguments);

QString LauncherUsageText();

// Prints the help, the version or the error; returns the exit code when the launcher is to
// end there, nothing when it is to run.
std::optional<int> AnswerOnConsole(const LauncherOptions& options);

}  // namespace miramu
