#include <QApplication>

#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "app/data_check.h"
#include "app/data_watch.h"
#include "app/global.h"
#include "app/main_form.h"
#include "platform/fonts.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

int main(int argc, char** argv) {
    using namespace miramu;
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
    switch (instance.Claim()) {
        case SingleInstance::Outcome::Claimed:
            break;
        case SingleInstance::Outcome::AnotherCopyRuns:
            instance.ActivateRunningCopy();
            return 0;
        case SingleInstance::Outcome::Unavailable:
            std::fprintf(stderr, "miramu: %s; running without the single-instance check\n",
                         qPrintable(instance.Problem()));
            break;
    }

    TForm1 form;
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &form, &TForm1::BringToFront);
    CheckColourDepth();
    form.show();
    std::unique_ptr<DataWatch> watch;
    if (options.watchData) watch = std::make_unique<DataWatch>(form, DataFolder());
    // A signal may have come while a box of the start was open.
    if (terminated) return 0;
    return application.exec();
}
