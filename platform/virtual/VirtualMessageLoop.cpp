#include "platform/virtual/VirtualMessageLoop.h"

#include <algorithm>

namespace {
// Windows raises shorter timer periods to this.
constexpr std::uint32_t kMinimumElapse = 10;
}  // namespace

std::uint32_t VirtualMessageLoop::GetTickCount() {
    return tickBase_ + static_cast<std::uint32_t>(now_);
}

void VirtualMessageLoop::Sleep(std::uint32_t milliseconds) { now_ += milliseconds; }

VirtualMessageLoop::Timer* VirtualMessageLoop::Find(TimerSink& sink, std::uintptr_t id) {
    for (Timer& t : timers_) {
        if (t.sink == &sink && t.id == id) return &t;
    }
    return nullptr;
}

bool VirtualMessageLoop::SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) {
    elapse = std::max(elapse, kMinimumElapse);
    Timer* timer = Find(sink, id);
    if (!timer) {
        timers_.push_back(Timer{&sink, id, elapse, 0, 0});
        timer = &timers_.back();
    }
    timer->elapse = elapse;
    timer->due = now_ + elapse;
    timer->order = nextOrder_++;
    return true;
}

bool VirtualMessageLoop::KillTimer(TimerSink& sink, std::uintptr_t id) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.sink == &sink && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void VirtualMessageLoop::KillTimers(TimerSink& sink) {
    std::erase_if(timers_, [&](const Timer& t) { return t.sink == &sink; });
}

VirtualMessageLoop::Timer* VirtualMessageLoop::NextDue(std::uint64_t until) {
    Timer* next = nullptr;
    for (Timer& t : timers_) {
        if (t.due > until) continue;
        if (!next || t.due < next->due || (t.due == next->due && t.order < next->order)) next = &t;
    }
    return next;
}

bool VirtualMessageLoop::PumpMessages() {
    // Each firing re-arms the timer past `now_`, so every timer fires at most
    // once per pump and the loop ends.
    while (!quit_) {
        Timer* timer = NextDue(now_);
        if (!timer) break;
        timer->due = now_ + timer->elapse;
        timer->order = nextOrder_++;
        TimerSink* sink = timer->sink;
        const std::uintptr_t id = timer->id;
        sink->OnTimer(id);
    }
    return !quit_;
}

int VirtualMessageLoop::RunMessageLoop() {
    while (PumpMessages()) {
        Timer* next = NextDue(UINT64_MAX);
        // Nothing left that could ever post a message: waiting would never end.
        if (!next) return exitCode_;
        now_ = std::max(now_, next->due);
    }
    quit_ = false;
    return exitCode_;
}

void VirtualMessageLoop::RunFor(std::uint32_t milliseconds) {
    const std::uint64_t end = now_ + milliseconds;
    while (PumpMessages()) {
        Timer* next = NextDue(end);
        if (!next) {
            now_ = std::max(now_, end);
            return;
        }
        now_ = std::max(now_, next->due);
    }
    quit_ = false;
}

void VirtualMessageLoop::PostQuitMessage(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}
