/*
 * Turns the launcher's argument list into LauncherOptions in one left-to-right pass that stops at
 * the first error. It then answers help, version and errors on the console before the application
 * runs. Switches that take a value consume the next argument unless the value is joined with '='.
 * Folder switches are checked to exist and stored as absolute paths.
 */
#include "form/command_line.h"

#include <QDir>

#include <cstdio>

namespace miramu {

namespace {

// The error names the switch, as in "--data /x: no such folder", and dataFolder keeps its previous
// value on failure.
bool UseDataFolder(const QString& folder, LauncherOptions& options, const char* option) {
    if (!QDir(folder).exists()) {
        options.error = QStringLiteral("%1 %2: no such folder").arg(QLatin1String(option), folder);
        return false;
    }
    options.dataFolder = QDir(folder).absolutePath();
    return true;
}

// "--name N" or "--name=N" with N from low to high. False when `argument` is another switch;
// a bad or missing number sets the error.
bool ReadNumber(const QStringList& arguments, qsizetype& i, const char* name, int low, int high,
                std::optional<int>& target, LauncherOptions& options) {
    const QString& argument = arguments[i];
    const QLatin1String switchName(name);
    QString text;
    if (argument == switchName) {
        // A trailing switch with nothing after it leaves text empty, which toInt rejects, so it
        // reports the range error.
        if (i + 1 < arguments.size()) text = arguments[++i];
    } else if (argument.startsWith(switchName + '=')) {
        // Everything after the first '=' is the number, so "--volume=5=6" gives "5=6" and fails.
        text = argument.section('=', 1);
    } else {
        return false;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < low || number > high) {
        options.error =
            QStringLiteral("%1 needs a number from %2 to %3").arg(switchName).arg(low).arg(high);
    } else {
        target = number;
    }
    // True even on error: the switch was this one, so the caller stops trying the others and
    // checks options.error.
    return true;
}

}  // namespace

LauncherOptions ParseLauncherArguments(const QStringList& arguments) {
    LauncherOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (argument == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (argument == QLatin1String("--check")) {
            options.checkData = true;
            // The folder after --check is optional; an argument starting with '-' is taken as the
            // next switch, so a folder whose name begins with '-' cannot follow it.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith('-')) {
                if (!UseDataFolder(arguments[++i], options, "--check")) return options;
            }
        } else if (argument == QLatin1String("--watch")) {
            options.watchData = true;
        } else if (argument == QLatin1String("--fullscreen")) {
            options.fullScreen = true;
        } else if (argument == QLatin1String("--window")) {
            // --fullscreen and --window overwrite each other, so the last one on the line wins.
            options.fullScreen = false;
        } else if (ReadNumber(arguments, i, "--scale", 1, 16, options.scale, options) ||
                   ReadNumber(arguments, i, "--volume", 0, 100, options.volume, options) ||
                   ReadNumber(arguments, i, "--music-volume", 0, 100, options.musicVolume,
                              options) ||
                   ReadNumber(arguments, i, "--effects-volume", 0, 100, options.effectsVolume,
                              options)) {
            // The chain stops at the first ReadNumber that recognises the switch; a bad value ends
            // parsing here.
            if (!options.error.isEmpty()) return options;
        } else if (argument == QLatin1String("--data") ||
                   argument.startsWith(QLatin1String("--data="))) {
            QString folder;
            // "--data=DIR" takes the text after '='. An empty "--data=" or a trailing "--data"
            // leaves folder empty.
            if (argument.contains('='))
                folder = argument.section('=', 1);
            else if (i + 1 < arguments.size())
                folder = arguments[++i];
            if (folder.isEmpty()) {
                options.error = QStringLiteral("--data needs a folder");
                return options;
            }
            if (!UseDataFolder(folder, options, "--data")) return options;
        } else {
            // Anything unrecognised ends parsing, including a bare folder name without a switch.
            options.error = QStringLiteral("unknown switch \"%1\"").arg(argument);
            return options;
        }
    }
    return options;
}

QString LauncherUsageText() {
    return QStringLiteral(
        "usage: miramu [switches]\n"
        "  --data DIR  play the data set in DIR instead of the DATA folder beside the program\n"
        "  --watch     reload the data set when one of its files changes (for authors)\n"
        "  --check [DIR]  list the problems of the data set (DIR, or the one played) and end\n"
        "  --fullscreen   start full screen (F11 or Alt+Enter switches)\n"
        "  --window       start in the window\n"
        "  --scale N      full screen at N times the size (1 ... 16) instead of the largest fit\n"
        "  --volume N     the volume of everything, 0 ... 100\n"
        "  --music-volume N    the volume of music and films, 0 ... 100\n"
        "  --effects-volume N  the volume of the buttons' clicks, 0 ... 100\n"
        "  --version   the version of the launcher\n"
        "  --help      this text\n");
}

std::optional<int> AnswerOnConsole(const LauncherOptions& options) {
    // The error is checked before help and version, and help before version, so "--help --bogus"
    // exits with 2 and "--help --version" prints only the help.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "miramu: %s\n%s", options.error.toLocal8Bit().constData(),
                     LauncherUsageText().toLocal8Bit().constData());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(LauncherUsageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("miramu %s\n", ZORBAN_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace miramu
