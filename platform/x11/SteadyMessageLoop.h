#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/Clock.h"
#include "platform/MessagePump.h"

// The clock and the timers of a program without window messages: tick
// counts from a monotonic clock, timers fired by the loop when due (one
// firing however late, as Windows timers do).
class SteadyMessageLoop : public Clock, public MessagePump {
public:
    std::uint32_t GetTickCount() override;
    void Sleep(std::uint32_t milliseconds) override;

    bool SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) override;
    bool KillTimer(TimerSink& sink, std::uintptr_t id) override;
    void KillTimers(TimerSink& sink) override;
    bool PumpMessages() override;
    int RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;

private:
    using Time = std::chrono::steady_clock::time_point;
    struct Timer {
        std::chrono::milliseconds period;
        Time due;
    };
    // Fires the timers that are due; the time the next one is.
    Time FireDue();

    std::map<std::pair<TimerSink*, std::uintptr_t>, Timer> timers_;
    bool quit_ = false;
    int exitCode_ = 0;
};
