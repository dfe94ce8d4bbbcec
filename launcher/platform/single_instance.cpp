#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace miramu {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr int kConnectTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent),
      lockPath_(RuntimeFolder() + '/' + name + QStringLiteral(".lock")),
      socketPath_(RuntimeFolder() + '/' + name + QStringLiteral(".socket")) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::RuntimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.isEmpty()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::Outcome SingleInstance::Claim(const QString& answer) {
    answer_ = answer;
    QDir().mkpath(RuntimeFolder());
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // Mended: a lock is stale only when its process has gone, never because of its age: the
    // launcher runs for hours.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        const bool held = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        if (held) return Outcome::AnotherCopyRuns;
        // Mended: any failure to take the lock was taken for a running copy, and the
        // program ended at once without a window or a word.
        problem_ = QStringLiteral("cannot take the lock %1").arg(lockPath_);
        return Outcome::Unavailable;
    }
    // The lock is ours, so a socket file still there was left by a copy that died.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_)) {
        qWarning("single instance: cannot listen on %s: %s", qPrintable(socketPath_),
                 qPrintable(server_.errorString()));
    }
    return Outcome::Claimed;
}

std::optional<QString> SingleInstance::ActivateRunningCopy() const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return std::nullopt;
    socket.write(kActivate);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    const QDeadlineTimer deadline(kConnectTimeoutMs);
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
    }
    if (!socket.canReadLine()) return std::nullopt;
    return QString::fromUtf8(socket.readLine()).chopped(1);
}

void SingleInstance::AcceptConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readRequest = [this, socket] {
            if (socket->canReadLine() && socket->readLine() == kActivate) {
                // A line break in the answer would end it early: it is one line.
                QString line = answer_;
                line.replace('\n', ' ');
                socket->write(line.toUtf8() + '\n');
                socket->flush();
                emit ActivationRequested();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

}  // namespace miramu
