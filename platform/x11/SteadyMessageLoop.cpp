#include "platform/x11/SteadyMessageLoop.h"

#include <thread>
#include <vector>

namespace {

using std::chrono::steady_clock;

// With no timer at all the loop still looks for a quit this often.
constexpr std::chrono::milliseconds kIdle{100};

}  // namespace

std::uint32_t SteadyMessageLoop::GetTickCount() {
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start).count());
}

void SteadyMessageLoop::Sleep(std::uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

bool SteadyMessageLoop::SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) {
    const std::chrono::milliseconds period(std::max<std::uint32_t>(elapse, 1));
    timers_[{&sink, id}] = Timer{period, steady_clock::now() + period};
    return true;
}

bool SteadyMessageLoop::KillTimer(TimerSink& sink, std::uintptr_t id) { return timers_.erase({&sink, id}) > 0; }

void SteadyMessageLoop::KillTimers(TimerSink& sink) {
    std::erase_if(timers_, [&](const auto& entry) { return entry.first.first == &sink; });
}

SteadyMessageLoop::Time SteadyMessageLoop::FireDue() {
    const Time now = steady_clock::now();
    std::vector<std::pair<TimerSink*, std::uintptr_t>> due;
    for (auto& [key, timer] : timers_) {
        if (timer.due > now) continue;
        due.push_back(key);
        timer.due = now + timer.period;
    }
    // A sink may set or kill timers while it is told: look each up again.
    for (const auto& key : due) {
        if (timers_.count(key)) key.first->OnTimer(key.second);
    }
    Time next = steady_clock::now() + kIdle;
    for (const auto& [key, timer] : timers_) next = std::min(next, timer.due);
    return next;
}

bool SteadyMessageLoop::PumpMessages() {
    if (!quit_) FireDue();
    return !quit_;
}

int SteadyMessageLoop::RunMessageLoop() {
    while (!quit_) {
        const Time next = FireDue();
        if (!quit_) std::this_thread::sleep_until(next);
    }
    return exitCode_;
}

void SteadyMessageLoop::PostQuitMessage(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}
