#pragma once

#include <QObject>

class QSocketNotifier;

namespace miramu {

// Turns SIGTERM and SIGINT (a desktop logout, Ctrl-C in a terminal) into a Qt signal on
// the GUI thread, where the program can end in order: the handler itself only writes a
// byte to a pipe, the one thing a signal handler may safely do. One instance per process.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

  signals:
    void TerminationRequested();

  private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace miramu
