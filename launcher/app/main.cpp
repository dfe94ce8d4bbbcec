#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/launcher_form.h"
#include "check/data_check.h"
#include "check/data_watch.h"
#include "form/bench_trace.h"
#include "form/command_line.h"
#include "form/full_screen_host.h"
#include "form/global.h"
#include "form/key_navigation.h"
#include "form/launcher_settings.h"
#include "platform/fonts.h"
#include "platform/game_controller.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

namespace miramu {
namespace {

// Mended: a second copy ended without a word, so a `--data OTHER` seemed to do nothing.
void ReportRunningCopy(const std::optional<QString>& runningCopyPlays) {
    if (runningCopyPlays) {
        std::fprintf(stderr, "miramu: already running (on the data set %s); raised that copy\n",
                     qPrintable(*runningCopyPlays));
    } else {
        std::fprintf(stderr, "miramu: already running, but that copy did not answer\n");
    }
}

}  // namespace
}  // namespace miramu

int main(int argc, char** argv) {
    using namespace miramu;
    Trace(QStringLiteral("main"));
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LauncherOptions options = ParseLauncherArguments(arguments);
    if (const std::optional<int> exitCode = AnswerOnConsole(options)) return *exitCode;
    if (options.checkData) {
        // No window and no display: the check only reads files.
        QCoreApplication application(argc, argv);
        InitPaths(QCoreApplication::applicationDirPath(), options.dataFolder);
        return RunDataCheck(stdout);
    }

    QApplication application(argc, argv);
    InitPaths(QCoreApplication::applicationDirPath(), options.dataFolder);
    QApplication::setApplicationDisplayName(ApplicationTitle());
    // Mended: the windows had no icon and named no desktop entry. They carry the entry's
    // icon (drawn at build time into icons/ beside the program) and name the entry (the
    // Wayland application id; the X window class is the program's name, the entry's
    // StartupWMClass), so that a dock groups them with it.
    QApplication::setWindowIcon(QIcon(ProgramFolder() + QStringLiteral("icons/miramu.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorban.miramu"));
    InstallFontSubstitutes();
    // Mended: once a sound had played, a logout or Ctrl-C no longer ended the program. Both
    // end it without the quit question (also from inside an open box); the form, with the
    // player, and the lock are released on the way out of main.
    TerminationSignals termination;
    bool terminated = false;
    QObject::connect(&termination, &TerminationSignals::TerminationRequested, &application,
                     [&terminated] {
                         terminated = true;
                         QCoreApplication::exit(0);
                     });

    // Mended: the check ran while the form was being built; before any window exists, a
    // second copy ends without showing anything.
    SingleInstance instance(QStringLiteral("Ident6801"));
    switch (instance.Claim(QDir::toNativeSeparators(DataFolder()))) {
        case SingleInstance::Outcome::Claimed:
            break;
        case SingleInstance::Outcome::AnotherCopyRuns:
            ReportRunningCopy(instance.ActivateRunningCopy());
            return 0;
        case SingleInstance::Outcome::Unavailable:
            std::fprintf(stderr, "miramu: %s; running without the single-instance check\n",
                         qPrintable(instance.Problem()));
            break;
    }

    LauncherForm form;
    TracePagePaints(form);
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &form, &TForm1::BringToFront);
    const QString settingsPath = LauncherSettingsPath();
    const LauncherSettings settings = WithOptions(ReadLauncherSettings(settingsPath), options);
    form.SetGains(settings.MusicGain(), settings.EffectsGain());
    FullScreenHost fullScreen(form, settings, settingsPath);
    GameControllers pads;
    form.Keys->Listen(pads);
    CheckColourDepth();
    if (settings.fullScreen) {
        fullScreen.Enter();
    } else {
        form.show();
    }
    std::unique_ptr<DataWatch> watch;
    if (options.watchData)
        watch = std::make_unique<DataWatch>(DataFolder(), [&form] { form.ReloadData(); });
    // A signal may have come while a box of the start was open.
    if (terminated) return 0;
    return application.exec();
}
