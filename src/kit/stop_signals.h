// The signals that ask a run to stop, the same in every mode: Ctrl+C
// (SIGINT), a kill (SIGTERM), a closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT)
// each end the run after the frame under way, with its dump and screenshot
// written, and the exit status tells which one it was (128 + the signal). A
// run started with SIGHUP ignored (nohup) keeps ignoring it.
// SIGPIPE is ignored from the first run on: a reader that went away shows up
// as a failed write the run can report, not as a death without a dump.
#pragma once

namespace kit::detail {

// Installs the handlers for as long as it lives (a back end holds one) and
// puts the ones before it back when destroyed.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

// The first stop signal caught since the handlers were installed, or 0.
int caughtStopSignal();
// A descriptor that becomes readable once a stop signal is caught, so that a
// wait for input (poll) wakes up for it; -1 when there is none.
int stopSignalWakeFd();

}  // namespace kit::detail
