#pragma once

#include <cstdint>

// Receives the WM_TIMER of its own timers.
class TimerSink {
public:
    virtual ~TimerSink() = default;
    virtual void OnTimer(std::uintptr_t id) = 0;
};

// Window timers and the message loop of the user-interface thread.
class MessagePump {
public:
    virtual ~MessagePump() = default;

    // Starts or restarts the sink's timer `id`; like SetTimer, one pending
    // firing at most however long the loop was busy.
    virtual bool SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) = 0;
    virtual bool KillTimer(TimerSink& sink, std::uintptr_t id) = 0;
    // Forgets every timer of a sink that is going away.
    virtual void KillTimers(TimerSink& sink) = 0;
    // Dispatches what is pending without waiting, as a PeekMessageA loop does.
    // False once a quit message was seen.
    virtual bool PumpMessages() = 0;
    // Waits for and dispatches messages until PostQuitMessage; its exit code.
    virtual int RunMessageLoop() = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
};
