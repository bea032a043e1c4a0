/*
 * Runs timers and sleeps on a monotonic millisecond clock counted from when its SteadyTime was
 * made, in place of Windows timers and the message loop.
 */
#include "platform/posix/SteadyMessageLoop.h"

#include <algorithm>
#include <thread>

namespace {

// With no timer due sooner the loop still looks for a quit this often.
constexpr std::uint64_t kIdleMs = 100;

}  // namespace

std::uint64_t SteadyTime::NowMs() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SteadyTime::SleepUntil(std::uint64_t ms) { std::this_thread::sleep_until(start_ + std::chrono::milliseconds(ms)); }

// Truncated to 32 bits, it wraps like GetTickCount after 2^32 ms, about 49.7 days.
std::uint32_t SteadyMessageLoop::GetTickCount() { return static_cast<std::uint32_t>(time_.NowMs()); }

void SteadyMessageLoop::Sleep(std::uint32_t milliseconds) { time_.SleepUntil(time_.NowMs() + milliseconds); }

bool SteadyMessageLoop::SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) {
    timers_.Set(sink, id, elapse, time_.NowMs());
    return true;
}

bool SteadyMessageLoop::KillTimer(TimerSink& sink, std::uintptr_t id) { return timers_.Kill(sink, id); }

void SteadyMessageLoop::KillTimers(TimerSink& sink) { timers_.KillAll(sink); }

bool SteadyMessageLoop::PumpMessages() {
    // quit_ is passed by reference, so a sink that posts quit stops the remaining firings at once.
    timers_.FireDue(time_.NowMs(), quit_);
    return !quit_;
}

int SteadyMessageLoop::RunMessageLoop() {
    while (PumpMessages()) {
        const std::uint64_t idle = time_.NowMs() + kIdleMs;
        // Sleeps until the next timer, but never longer than 100 ms at a time. An overdue timer
        // means no sleep.
        time_.SleepUntil(std::min(timers_.NextDue().value_or(idle), idle));
    }
    // Cleared so that a later loop runs again. Until this point, PumpMessages keeps returning
    // false after a quit.
    quit_ = false;
    return exitCode_;
}

void SteadyMessageLoop::PostQuitMessage(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}
