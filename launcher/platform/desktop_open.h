#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace miramu {

// How the launcher hands things to the desktop: a folder shown in the file manager, a
// document opened with its default application, a program started on its own. None of
// them waits for what it started or tells the caller how it went.

enum class DesktopAction { ShowFolder, OpenDocument, StartProgram };

struct DesktopCall {
    DesktopAction action;
    QString path;           // the folder, the document or the program (absolute)
    QStringList arguments;  // StartProgram only
    QString workingFolder;  // StartProgram only

    bool operator==(const DesktopCall&) const = default;
};

void ShowFolder(const QString& folder);
void OpenDocument(const QString& file);
// Starts `program` detached, with the argument vector as given (no shell, no search on the
// PATH) in `workingFolder`. A program that cannot be started costs one line on stderr.
void StartProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder);

// Replaces the desktop (tests record the calls instead of opening windows); returns the
// handler that was installed. An empty function restores the desktop.
using DesktopHandler = std::function<void(const DesktopCall& call)>;
DesktopHandler SetDesktopHandler(DesktopHandler handler);

}  // namespace miramu
