// The launcher's own switches.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "form/command_line.h"

namespace miramu {

namespace {

// Every case parses its own argument list, without the program name.
TEST(LauncherCommandLine, Switches) {
    QTemporaryDir data;
    const QString folder = data.path();
    // A path relative to the working directory, for checking that "--data=" makes it absolute.
    const QString relative = QDir::current().relativeFilePath(folder);
    struct Case {
        const char* name;
        QStringList arguments;
        QString dataFolder;
        bool help;
        bool version;
        bool error;
    };
    // An empty dataFolder means no folder was chosen. A missing folder is an error and also leaves
    // it empty.
    const Case cases[] = {
        {"nothing: the data beside the program", {}, {}, false, false, false},
        {"--data DIR", {"--data", folder}, folder, false, false, false},
        {"--data=DIR, made absolute", {"--data=" + relative}, folder, false, false, false},
        {"--data without a folder", {"--data"}, {}, false, false, true},
        {"--data= without a folder", {"--data="}, {}, false, false, true},
        {"--data on a missing folder", {"--data", folder + "/none"}, {}, false, false, true},
        {"--help", {"--help"}, {}, true, false, false},
        {"-h", {"-h"}, {}, true, false, false},
        {"--version", {"--version"}, {}, false, true, false},
        {"an unknown switch", {"--windowed"}, {}, false, false, true},
        {"a stray argument", {"DATA"}, {}, false, false, true},
    };
    for (const Case& c : cases) {
        const LauncherOptions options = ParseLauncherArguments(c.arguments);
        EXPECT_EQ(options.dataFolder, c.dataFolder) << c.name;
        EXPECT_EQ(options.showHelp, c.help) << c.name;
        EXPECT_EQ(options.showVersion, c.version) << c.name;
        EXPECT_EQ(!options.error.isEmpty(), c.error) << c.name;
        // Help, version and errors each produce a console answer; a plain run gets none.
        EXPECT_EQ(AnswerOnConsole(options).has_value(), c.help || c.version || c.error) << c.name;
    }
}

}  // namespace

}  // namespace miramu
