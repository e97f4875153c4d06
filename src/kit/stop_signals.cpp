#include "kit/stop_signals.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace kit::detail {
namespace {

// The one list of signals that stop a run.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kStopSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

volatile std::sig_atomic_t stopSignal = 0;
// The wake-up pipe: the handler writes a byte, a reader polls the other end.
int wakeRead = -1, wakeWrite = -1;

// Back ends overlap for a moment (the next is made before the last is
// destroyed): the handlers stay in place until the last one is gone.
int holders = 0;
struct sigaction previous[kStopSignalCount];

extern "C" void askToStop(int signal) {
    if (stopSignal == 0) stopSignal = signal;
    if (wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite, &byte, 1);
    }
}

void openWakePipe() {
    if (wakeRead >= 0) {
        // Left from an earlier run in this process: empty it.
        char bytes[64];
        while (::read(wakeRead, bytes, sizeof bytes) > 0) {}
        return;
    }
    int ends[2];
    if (::pipe(ends) != 0) return;
    for (const int end : ends) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    wakeRead = ends[0];
    wakeWrite = ends[1];
}

}  // namespace

StopSignals::StopSignals() {
    // Every run starts unasked, also one made while the last is still there.
    stopSignal = 0;
    openWakePipe();
    if (holders++ > 0) return;
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting for input returns, and the run looks at the flag.
    for (int k = 0; k < kStopSignalCount; ++k) {
        sigaction(kStopSignals[k], nullptr, &previous[k]);
        // A run started with nohup was asked to outlive its terminal.
        if (kStopSignals[k] == SIGHUP && previous[k].sa_handler == SIG_IGN) continue;
        sigaction(kStopSignals[k], &action, nullptr);
    }
    // Ignored for good, not only while the run lasts: what standard output
    // still holds is written at the process's exit, after the back end is gone.
    std::signal(SIGPIPE, SIG_IGN);
}

StopSignals::~StopSignals() {
    if (--holders > 0) return;
    for (int k = 0; k < kStopSignalCount; ++k) sigaction(kStopSignals[k], &previous[k], nullptr);
}

int caughtStopSignal() { return stopSignal; }

int stopSignalWakeFd() { return wakeRead; }

}  // namespace kit::detail
