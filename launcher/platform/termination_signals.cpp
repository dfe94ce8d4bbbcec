/*
 * Turns SIGTERM and SIGINT into the TerminationRequested signal. The handler writes one byte to a
 * non-blocking pipe, and a QSocketNotifier on the read end calls Drain on the GUI thread. Drain
 * empties the pipe and emits once, however many signals came. pipeEnds is shared at file level by
 * the handler and the instance. When no pipe can be made, no handler is installed and notifier_
 * stays null, which the destructor checks.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace miramu {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The pipe's ends: [0] read on the GUI thread, [1] written by the handler.
int pipeEnds[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
    // write may change errno, and the code the signal interrupted may be about to read it.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // With O_NONBLOCK, a full pipe makes the handler's write fail at once instead of blocking
    // inside the handler.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("termination signals: no pipe; SIGTERM and SIGINT end the program at once");
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // A system call cut short by the signal is restarted instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

// The default handlers come back before the pipe closes, so no handler writes to a closed
// descriptor.
TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
    delete notifier_;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::Drain() {
    char bytes[16];
    // Reads until the pipe is empty, where the non-blocking read returns -1 instead of waiting.
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    emit TerminationRequested();
}

}  // namespace miramu
