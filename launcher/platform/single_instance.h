#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace miramu {

// Only one copy of a program runs per user. The first copy holds a lock file in the user's
// runtime folder ($XDG_RUNTIME_DIR) and listens on a local socket beside it; a later copy
// finds the lock taken, asks the first copy through the socket to come to the front (the
// first copy answers with a line that says what it shows), and ends. A lock or socket left behind
// by a copy that crashed does not block the next start: the lock names its process, which no longer
// runs. Only a lock held by a running copy means that another copy runs: when no lock can be taken
// at all (a runtime folder that cannot hold one), the program runs without the guarantee.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome {
        Claimed,          // this process is now the one running copy
        AnotherCopyRuns,  // a running copy holds the lock
        Unavailable,      // no lock could be taken; Problem() says why
    };
    // `answer` is the line this copy sends back to a later copy that asks it to come to the
    // front (the data set it plays).
    Outcome Claim(const QString& answer = {});
    // Why the last claim was unavailable, naming the lock file.
    const QString& Problem() const { return problem_; }
    // Asks the running copy to come to the front and returns its answer; none when it could
    // not be reached or did not answer within a second.
    std::optional<QString> ActivateRunningCopy() const;

    // The runtime folder used: $XDG_RUNTIME_DIR, else Qt's per-user runtime location.
    static QString RuntimeFolder();

  signals:
    // Another copy asked this one to come to the front.
    void ActivationRequested();

  private:
    void AcceptConnection();

    QString lockPath_;
    QString socketPath_;
    QString problem_;
    QString answer_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

}  // namespace miramu
