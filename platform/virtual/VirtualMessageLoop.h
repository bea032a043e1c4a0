#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/MessagePump.h"
#include "platform/TimerQueue.h"

// Virtual time: the clock moves only when someone sleeps or the loop waits for
// its next timer, so a run is fast and the same every time.
class VirtualMessageLoop : public Clock, public MessagePump {
public:
    explicit VirtualMessageLoop(std::uint32_t startTick = 0) : tickBase_(startTick) {}

    std::uint32_t GetTickCount() override;
    void Sleep(std::uint32_t milliseconds) override;

    bool SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) override;
    bool KillTimer(TimerSink& sink, std::uintptr_t id) override;
    void KillTimers(TimerSink& sink) override;
    bool PumpMessages() override;
    int RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;

    // Runs the loop for this much virtual time, or until a quit message.
    void RunFor(std::uint32_t milliseconds);
    // Virtual milliseconds since the loop was made; never wraps.
    std::uint64_t Now() const { return now_; }
    std::size_t TimerCount() const { return timers_.Count(); }

private:
    std::uint32_t tickBase_;
    std::uint64_t now_ = 0;
    TimerQueue timers_;
    bool quit_ = false;
    int exitCode_ = 0;
};
