#pragma once
// SIGTERM (a desktop session that logs out) and SIGINT (Ctrl+C in a terminal) end the run as
// closing the main window does. The embedded database engine installs handlers of its own for
// both that shut the engine down and leave the process running; so the two signals are blocked
// in every thread and read from a signalfd on the event loop instead, and the engine's handlers
// never run.
#include <QObject>
#include <QSocketNotifier>

namespace ui {

class StopSignalWatcher : public QObject {
  public:
    // Blocks SIGTERM and SIGINT in the calling thread and every thread it starts later: call it
    // first in main, before Qt or the database client start threads of their own.
    static void BlockSignals();

    // From now on each signal closes every window and quits the event loops, in whichever loop
    // (a modal window's too) the run is at. The signals must have been blocked.
    StopSignalWatcher();
    ~StopSignalWatcher() override;
    StopSignalWatcher(const StopSignalWatcher&) = delete;
    StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

  private:
    void ReadSignal();

    int fd_;
    QSocketNotifier notifier_;
};

}  // namespace ui
