#include "term/StopSignals.h"

#include <csignal>

#include "state/ProcessState.h"

namespace {

// Process-wide because a signal handler can reach nothing else.
volatile std::sig_atomic_t g_stopRequested = 0;
[[maybe_unused]] const bool kStopReset = RegisterReset([] { g_stopRequested = 0; });

void OnStopSignal(int) { g_stopRequested = 1; }

}  // namespace

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return g_stopRequested != 0; }
