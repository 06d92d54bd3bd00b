#include "ui/StopSignals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <system_error>

namespace ui {
namespace {

sigset_t StopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    return stopSignals;
}

int OpenSignalFd() {
    const sigset_t stopSignals = StopSignals();
    const int fd = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
    return fd;
}

}  // namespace

void StopSignalWatcher::BlockSignals() {
    const sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
}

StopSignalWatcher::StopSignalWatcher()
    : fd_(OpenSignalFd()), notifier_(fd_, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &StopSignalWatcher::ReadSignal);
}

StopSignalWatcher::~StopSignalWatcher() {
    notifier_.setEnabled(false);  // before its descriptor goes
    close(fd_);
}

void StopSignalWatcher::ReadSignal() {
    signalfd_siginfo info;
    while (read(fd_, &info, sizeof info) == sizeof info) {
    }
    // Closing every window runs their close handlers, a modal window's first; a quit then also
    // ends the loops that closing the windows left running.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace ui
