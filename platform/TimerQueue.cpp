/*
 * Keeps window timers in a vector that is searched linearly by sink and id. The loop that owns it
 * arms and kills timers, asks NextDue how long it may sleep, and calls FireDue with its current
 * time.
 */
#include "platform/TimerQueue.h"

#include <algorithm>

namespace {
// Windows raises shorter timer periods to this.
constexpr std::uint32_t kMinimumElapse = 10;
}  // namespace

TimerQueue::Timer* TimerQueue::Find(TimerSink& sink, std::uintptr_t id) {
    const auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.sink == &sink && t.id == id; });
    return it == timers_.end() ? nullptr : &*it;
}

void TimerQueue::Set(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse, std::uint64_t now) {
    // Periods under 10 ms run at 10, so no period is zero and FireDue's re-arming always lands
    // past now.
    elapse = std::max(elapse, kMinimumElapse);
    Timer* timer = Find(sink, id);
    if (!timer) {
        timers_.push_back(Timer{&sink, id, elapse, 0, 0});
        timer = &timers_.back();
    }
    timer->elapse = elapse;
    // Setting an existing timer restarts it from now with the new period, instead of adding a
    // second entry.
    timer->due = now + elapse;
    timer->order = nextOrder_++;
}

bool TimerQueue::Kill(TimerSink& sink, std::uintptr_t id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.sink == &sink && t.id == id; }) > 0;
}

void TimerQueue::KillAll(TimerSink& sink) {
    std::erase_if(timers_, [&](const Timer& t) { return t.sink == &sink; });
}

TimerQueue::Timer* TimerQueue::Earliest(std::uint64_t until) {
    Timer* next = nullptr;
    for (Timer& t : timers_) {
        if (t.due > until) continue;
        // Among timers due by the same time, the one armed earliest fires first.
        if (!next || t.due < next->due || (t.due == next->due && t.order < next->order)) next = &t;
    }
    return next;
}

void TimerQueue::FireDue(std::uint64_t now, const bool& quit) {
    // Each firing re-arms its timer past `now`, so each fires once and this ends.
    while (!quit) {
        Timer* timer = Earliest(now);
        if (!timer) return;
        // A late timer fires once and skips the periods it missed: with due 100, period 50 and now
        // 230 there is one call, and the new due time is 280.
        timer->due = now + timer->elapse;
        timer->order = nextOrder_++;
        // The queue may change while the sink is told.
        TimerSink* sink = timer->sink;
        const std::uintptr_t id = timer->id;
        sink->OnTimer(id);
    }
}

std::optional<std::uint64_t> TimerQueue::NextDue() const {
    if (timers_.empty()) return std::nullopt;
    // This may lie in the past when a timer is overdue.
    return std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; })->due;
}
