#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/MessagePump.h"

// The window timers of a loop without window messages, on the loop's own
// clock in milliseconds: periods no shorter than Windows allows, and each
// due timer fired once however late, in the order the timers fell due.
class TimerQueue {
public:
    void Set(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse, std::uint64_t now);
    bool Kill(TimerSink& sink, std::uintptr_t id);
    void KillAll(TimerSink& sink);
    // Tells the sink of each timer due at `now`, re-arming it past `now`; a
    // sink may set or kill timers meanwhile. Stops once `quit` holds.
    void FireDue(std::uint64_t now, const bool& quit);
    // When the earliest timer falls due; nothing without timers.
    std::optional<std::uint64_t> NextDue() const;
    std::size_t Count() const { return timers_.size(); }

private:
    struct Timer {
        TimerSink* sink;
        std::uintptr_t id;
        std::uint32_t elapse;
        std::uint64_t due;
        std::uint64_t order;  // ties fire in the order they were armed
    };
    Timer* Find(TimerSink& sink, std::uintptr_t id);
    Timer* Earliest(std::uint64_t until);

    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
};
