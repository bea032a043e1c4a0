#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/MessagePump.h"
#include "platform/TimerQueue.h"

// Milliseconds from a monotonic clock, and a wait until one of them.
class MonotonicTime {
public:
    virtual ~MonotonicTime() = default;
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepUntil(std::uint64_t ms) = 0;
};

// The system's steady clock, from the moment it was made.
class SteadyTime : public MonotonicTime {
public:
    std::uint64_t NowMs() override;
    void SleepUntil(std::uint64_t ms) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The clock and the timers of a program without window messages: tick
// counts from a monotonic clock, timers fired by the loop when due. Tests
// hand it a clock of their own.
class SteadyMessageLoop : public Clock, public MessagePump {
public:
    SteadyMessageLoop() : time_(steady_) {}
    explicit SteadyMessageLoop(MonotonicTime& time) : time_(time) {}
    SteadyMessageLoop(const SteadyMessageLoop&) = delete;
    SteadyMessageLoop& operator=(const SteadyMessageLoop&) = delete;

    std::uint32_t GetTickCount() override;
    void Sleep(std::uint32_t milliseconds) override;

    bool SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) override;
    bool KillTimer(TimerSink& sink, std::uintptr_t id) override;
    void KillTimers(TimerSink& sink) override;
    bool PumpMessages() override;
    int RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;

private:
    SteadyTime steady_;
    MonotonicTime& time_;
    TimerQueue timers_;
    bool quit_ = false;
    int exitCode_ = 0;
};
