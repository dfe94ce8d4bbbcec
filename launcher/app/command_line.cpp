/*
 * Turns the launcher's arguments into LauncherOptions and answers errors, help and version on the
 * console. Parsing stops at the first bad argument and leaves its message in options.error.
 * AnswerOnConsole then prints that message with the usage text and returns 2, or prints help or
 * the version and returns 0. Otherwise it returns nullopt and the launcher goes on to check data
 * or open its window.
 */
#include "app/command_line.h"

#include <QDir>

#include <cstdio>

namespace miramu {

namespace {

// Stores the absolute path only when the folder exists; otherwise it sets an error naming the
// switch, e.g. "--data /x: no such folder".
bool UseDataFolder(const QString& folder, LauncherOptions& options, const char* option) {
    if (!QDir(folder).exists()) {
        options.error = QStringLiteral("%1 %2: no such folder").arg(QLatin1String(option), folder);
        return false;
    }
    options.dataFolder = QDir(folder).absolutePath();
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
            // The folder after --check is optional: a next argument starting with '-' is read as a
            // switch, so "--check --data D" checks D.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith('-')) {
                if (!UseDataFolder(arguments[++i], options, "--check")) return options;
            }
        } else if (argument == QLatin1String("--watch")) {
            options.watchData = true;
        } else if (argument == QLatin1String("--data") ||
                   argument.startsWith(QLatin1String("--data="))) {
            QString folder;
            // "--data=DIR" takes everything after the first '=' (so "--data=a=b" gives "a=b").
            // "--data DIR" takes the next argument. A trailing "--data" or a bare "--data=" leaves
            // the folder empty.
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
            // Any other argument, a bare folder name included, is an error.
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
        "  --version   the version of the launcher\n"
        "  --help      this text\n");
}

std::optional<int> AnswerOnConsole(const LauncherOptions& options) {
    // The error is tested first, so "--help --bogus" still prints the error and returns 2.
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
