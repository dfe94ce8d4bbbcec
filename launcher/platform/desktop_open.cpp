/*
 * Routes the three desktop requests through one Dispatch: each public function packs its arguments
 * into a DesktopCall, and Dispatch hands it to the handler installed by SetDesktopHandler, or else
 * to the desktop services or a detached process. Failures are only printed to stderr, so the
 * caller never learns of them.
 */
#include "platform/desktop_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace miramu {

namespace {

DesktopHandler& InstalledHandler() {
    // The handler is empty until SetDesktopHandler installs one, and an empty std::function tests
    // false in Dispatch.
    static DesktopHandler handler;
    return handler;
}

void OpenWithDesktop(const QString& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        std::fprintf(stderr, "miramu: the desktop could not open %s\n",
                     path.toLocal8Bit().constData());
}

void StartDetached(const QString& program, const QStringList& arguments,
                   const QString& workingFolder) {
    // The QProcess only carries the settings, because startDetached runs the program on its own,
    // so destroying this object at the end of the function does not end it.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    if (!process.startDetached())
        std::fprintf(stderr, "miramu: cannot start %s: %s\n", program.toLocal8Bit().constData(),
                     process.errorString().toLocal8Bit().constData());
}

void Dispatch(const DesktopCall& call) {
    // An installed handler takes every call, StartProgram included, so nothing reaches the desktop
    // while one is set.
    if (InstalledHandler()) {
        InstalledHandler()(call);
        return;
    }
    switch (call.action) {
        // A folder and a document both go through the same file URL, and the desktop picks the
        // file manager or the document's application.
        case DesktopAction::ShowFolder:
        case DesktopAction::OpenDocument:
            OpenWithDesktop(call.path);
            break;
        case DesktopAction::StartProgram:
            StartDetached(call.path, call.arguments, call.workingFolder);
            break;
    }
}

}  // namespace

void ShowFolder(const QString& folder) {
    Dispatch({DesktopAction::ShowFolder, folder, {}, {}});
}

void OpenDocument(const QString& file) {
    Dispatch({DesktopAction::OpenDocument, file, {}, {}});
}

void StartProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder) {
    Dispatch({DesktopAction::StartProgram, program, arguments, workingFolder});
}

DesktopHandler SetDesktopHandler(DesktopHandler handler) {
    // Passing an empty function here makes Dispatch fall back to the desktop.
    DesktopHandler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(handler);
    return previous;
}

}  // namespace miramu
