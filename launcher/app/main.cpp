#include <QApplication>

#include "app/command_line.h"
#include "app/global.h"
#include "app/main_form.h"
#include "platform/fonts.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LauncherOptions options = ParseLauncherArguments(arguments);
    if (const std::optional<int> exitCode = AnswerOnConsole(options)) return *exitCode;

    QApplication application(argc, argv);
    InitPaths(QCoreApplication::applicationDirPath(), options.dataFolder);
    QApplication::setApplicationDisplayName(ApplicationTitle());
    InstallFontSubstitutes();

    // Before any window exists, so that a second copy ends without showing anything.
    SingleInstance instance(QStringLiteral("Ident6801"));
    if (!instance.Claim()) {
        instance.ActivateRunningCopy();
        return 0;
    }

    TForm1 form;
    QObject::connect(&instance, &SingleInstance::activationRequested, &form, &TForm1::BringToFront);
    CheckColourDepth();
    form.show();
    return application.exec();
}
