#include "platform/virtual/VirtualMessageLoop.h"

#include <algorithm>

std::uint32_t VirtualMessageLoop::GetTickCount() { return tickBase_ + static_cast<std::uint32_t>(now_); }

void VirtualMessageLoop::Sleep(std::uint32_t milliseconds) { now_ += milliseconds; }

bool VirtualMessageLoop::SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) {
    timers_.Set(sink, id, elapse, now_);
    return true;
}

bool VirtualMessageLoop::KillTimer(TimerSink& sink, std::uintptr_t id) { return timers_.Kill(sink, id); }

void VirtualMessageLoop::KillTimers(TimerSink& sink) { timers_.KillAll(sink); }

bool VirtualMessageLoop::PumpMessages() {
    timers_.FireDue(now_, quit_);
    return !quit_;
}

int VirtualMessageLoop::RunMessageLoop() {
    while (PumpMessages()) {
        // Nothing left that could ever post a message: waiting would never end.
        const auto next = timers_.NextDue();
        if (!next) return exitCode_;
        now_ = std::max(now_, *next);
    }
    quit_ = false;
    return exitCode_;
}

void VirtualMessageLoop::RunFor(std::uint32_t milliseconds) {
    const std::uint64_t end = now_ + milliseconds;
    while (PumpMessages()) {
        const auto next = timers_.NextDue();
        if (!next || *next > end) {
            now_ = std::max(now_, end);
            return;
        }
        now_ = std::max(now_, *next);
    }
    quit_ = false;
}

void VirtualMessageLoop::PostQuitMessage(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}
