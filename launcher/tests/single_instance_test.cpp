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

#include <chrono>
#include <future>
#include <memory>

#include <signal.h>

#include "platform/media_file_writer.h"
#include "test_support.h"

namespace miramu {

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

// The first copy answers from its event loop while the second waits for the answer: the
// second one asks from a thread of its own here.
TEST(SingleInstance, TheSecondClaimAsksTheFirstToComeToTheFrontAndHearsWhatItPlays) {
    QTemporaryDir runtime;
    const ScopedEnvironment env("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    auto first = std::make_unique<SingleInstance>("Ident6801");
    SingleInstance second("Ident6801");
    ASSERT_EQ(first->Claim("/home/someone/DATA\nsecond line"), SingleInstance::Outcome::Claimed);
    EXPECT_EQ(second.Claim(), SingleInstance::Outcome::AnotherCopyRuns);

    QSignalSpy activations(first.get(), &SingleInstance::ActivationRequested);
    auto answer =
        std::async(std::launch::async, [&second] { return second.ActivateRunningCopy(); });
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_EQ(answer.get(), QString("/home/someone/DATA second line"));
    EXPECT_EQ(activations.count(), 1);

    first.reset();  // the first copy ends: the next claim succeeds
    EXPECT_EQ(second.Claim(), SingleInstance::Outcome::Claimed);
}

// Only a lock that a running copy holds means another copy: a runtime folder that cannot
// hold a lock leaves the program running without the guarantee, and says why.
TEST(SingleInstance, ARuntimeFolderThatCannotHoldALockIsNoOtherCopy) {
    QTemporaryDir runtime;
    const QString notAFolder = runtime.filePath("file");
    WriteFile(runtime.path(), "file", "not a folder");
    const ScopedEnvironment env("XDG_RUNTIME_DIR", notAFolder.toLocal8Bit());
    SingleInstance instance("Ident6801");
    EXPECT_EQ(instance.Claim(), SingleInstance::Outcome::Unavailable);
    EXPECT_TRUE(instance.Problem().contains(notAFolder)) << instance.Problem().toStdString();
}

// Real launcher processes sharing a private runtime folder.
class LauncherProcesses : public ::testing::Test {
  protected:
    // A copy of the launcher in `folder` (where its data folder is), its error output kept
    // for ErrorOutputShows when `keepErrors`.
    std::unique_ptr<QProcess> Start(const QString& folder = QStringLiteral(ZORBAN_PROGRAMS_FOLDER),
                                    bool keepErrors = false) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtimeFolder_);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(keepErrors ? QProcess::SeparateChannels
                                                  : QProcess::ForwardedErrorChannel);
        process->start(folder + "/miramu", {});
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    // Waits until the process has written `text` to its error output; false if it ends first.
    static bool ErrorOutputShows(QProcess& process, const QString& text, QString& output) {
        process.setReadChannel(QProcess::StandardError);
        while (!output.contains(text)) {
            if (!process.waitForReadyRead(60000)) return false;
            output += QString::fromLocal8Bit(process.readAllStandardError());
        }
        return true;
    }

    // True once a copy listens for activation requests.
    bool WaitUntilRunning() {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            QLocalSocket probe;
            probe.connectToServer(runtimeFolder_ + "/Ident6801.socket");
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
    QString runtimeFolder_ = runtime_.path();
};

TEST_F(LauncherProcesses, SecondStartSaysWhichDataTheFirstPlaysAndEnds) {
    const auto first = Start();
    ASSERT_TRUE(WaitUntilRunning());

    const auto second = Start(QStringLiteral(ZORBAN_PROGRAMS_FOLDER), true);
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(second->readAllStandardError());
    EXPECT_TRUE(errors.startsWith("miramu: already running")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral(ZORBAN_PROGRAMS_FOLDER) + "/DATA"))
        << errors.toStdString();

    EXPECT_FALSE(first->waitForFinished(500));
    EXPECT_EQ(first->state(), QProcess::Running);
    Stop(*first);
}

TEST_F(LauncherProcesses, ACopyThatCrashedDoesNotBlockTheNextStart) {
    const auto crashed = Start();
    ASSERT_TRUE(WaitUntilRunning());
    Stop(*crashed);  // killed: its lock file and socket stay behind
    ASSERT_TRUE(QFile::exists(runtimeFolder_ + "/Ident6801.lock"));

    const auto next = Start();
    ASSERT_TRUE(WaitUntilRunning());
    EXPECT_FALSE(next->waitForFinished(500));

    const auto another = Start();
    EXPECT_TRUE(another->waitForFinished(30000));
    EXPECT_EQ(next->state(), QProcess::Running);
    Stop(*next);
}

// A logout or Ctrl-C ends the launcher also once a sound has played (the sound device must
// not take the signals over) and while a box is open; the lock goes with it, so the next
// start runs at once.
TEST_F(LauncherProcesses, TermAndIntEndACopyThatPlayedASoundAndFreeTheLock) {
    QTemporaryDir program;
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORBAN_PROGRAMS_FOLDER) + "/miramu",
                            program.filePath("miramu")));
    QFile(program.filePath("miramu"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    WriteFile(program.path(), "DATA/TITLE/TITLE.DAT", "0,1\r\n");
    MediaFileContent sound;
    sound.samples.assign(2205, 0);  // 100 ms; the logo's sound is missing
    WriteMediaFile(program.filePath("DATA/TITLE/TITLE.WAV"), sound);

    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const auto launcher = Start(program.path(), true);
        QString errors;
        // The title's sound has played to its end when the logo's box reports its sound.
        ASSERT_TRUE(ErrorOutputShows(*launcher, "TITLE2.WAV", errors)) << errors.toStdString();
        ::kill(static_cast<pid_t>(launcher->processId()), signal);
        ASSERT_TRUE(launcher->waitForFinished(30000));
        EXPECT_EQ(launcher->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(launcher->exitCode(), 0);
        EXPECT_FALSE(QFile::exists(runtimeFolder_ + "/Ident6801.lock"));
    }
    const auto next = Start();
    EXPECT_TRUE(WaitUntilRunning());
    Stop(*next);
}

TEST_F(LauncherProcesses, WithoutALockTheLauncherSaysSoOnceAndRuns) {
    WriteFile(runtime_.path(), "file", "not a folder");
    runtimeFolder_ = runtime_.filePath("file");
    const auto launcher = Start(QStringLiteral(ZORBAN_PROGRAMS_FOLDER), true);
    QString errors;
    ASSERT_TRUE(ErrorOutputShows(*launcher, "single-instance", errors)) << errors.toStdString();
    EXPECT_EQ(errors.count("single-instance"), 1);
    EXPECT_FALSE(launcher->waitForFinished(500));
    Stop(*launcher);
}

}  // namespace

}  // namespace miramu
