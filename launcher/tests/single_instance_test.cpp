#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// Sets an environment variable for the life of a scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SingleInstance, TheSecondClaimAsksTheFirstToComeToTheFront) {
    QTemporaryDir runtime;
    const ScopedEnvironment env("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    auto first = std::make_unique<SingleInstance>("Ident6801");
    SingleInstance second("Ident6801");
    ASSERT_TRUE(first->Claim());
    EXPECT_FALSE(second.Claim());

    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);
    second.ActivateRunningCopy();
    EXPECT_TRUE(activations.wait(10000));
    EXPECT_EQ(activations.count(), 1);

    first.reset();  // the first copy ends: the next claim succeeds
    EXPECT_TRUE(second.Claim());
}

// Real launcher processes sharing a private runtime folder.
class LauncherProcesses : public ::testing::Test {
  protected:
    std::unique_ptr<QProcess> Start() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationDirPath() + "/miramu", {});
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    // True once a copy listens for activation requests.
    bool WaitUntilRunning() {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            QLocalSocket probe;
            probe.connectToServer(runtime_.path() + "/Ident6801.socket");
            if (probe.waitForConnected(200)) return true;
            QThread::msleep(50);
        }
        return false;
    }

    static void Stop(QProcess& process) {
        process.kill();
        process.waitForFinished(10000);
    }

    QTemporaryDir runtime_;
};

TEST_F(LauncherProcesses, SecondStartEndsAtOnceWhileTheFirstRuns) {
    const auto first = Start();
    ASSERT_TRUE(WaitUntilRunning());

    const auto second = Start();
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);

    EXPECT_FALSE(first->waitForFinished(500));
    EXPECT_EQ(first->state(), QProcess::Running);
    Stop(*first);
}

TEST_F(LauncherProcesses, ACopyThatCrashedDoesNotBlockTheNextStart) {
    const auto crashed = Start();
    ASSERT_TRUE(WaitUntilRunning());
    Stop(*crashed);  // killed: its lock file and socket stay behind
    ASSERT_TRUE(QFile::exists(runtime_.path() + "/Ident6801.lock"));

    const auto next = Start();
    ASSERT_TRUE(WaitUntilRunning());
    EXPECT_FALSE(next->waitForFinished(500));

    const auto another = Start();
    EXPECT_TRUE(another->waitForFinished(30000));
    EXPECT_EQ(next->state(), QProcess::Running);
    Stop(*next);
}

}  // namespace
