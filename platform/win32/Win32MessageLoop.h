#pragma once

#include "platform/Clock.h"
#include "platform/MessagePump.h"

// The thread's real clock, window timers and message loop.
class Win32MessageLoop : public Clock, public MessagePump {
public:
    ~Win32MessageLoop() override;

    std::uint32_t GetTickCount() override;
    void Sleep(std::uint32_t milliseconds) override;

    bool SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) override;
    bool KillTimer(TimerSink& sink, std::uintptr_t id) override;
    void KillTimers(TimerSink& sink) override;
    bool PumpMessages() override;
    int RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;

    // From now on the sink's timers are window timers of `window` under
    // their own ids: they die with the window, whose procedure passes
    // WM_TIMER on to the sink.
    void BindToWindow(TimerSink& sink, void* window);
};
