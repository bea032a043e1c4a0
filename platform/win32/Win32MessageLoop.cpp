#include "platform/win32/Win32MessageLoop.h"

#include <windows.h>

#include <map>

#include "state/ProcessState.h"

namespace {

struct SinkTimer {
    TimerSink* sink;
    std::uintptr_t id;
};

// Thread timers carry no window, so the system's timer id leads to the
// sink; a sink bound to a window has its timers on that window. Process-wide
// because the system calls the timer procedure with nothing but the id.
struct LoopTables {
    std::map<UINT_PTR, SinkTimer> timers;
    std::map<TimerSink*, HWND> sinks;
};
LoopTables g_loopTables;
[[maybe_unused]] const bool kLoopTablesReset = ResetsToDefault(g_loopTables);

std::map<UINT_PTR, SinkTimer>& Timers() { return g_loopTables.timers; }
std::map<TimerSink*, HWND>& WindowSinks() { return g_loopTables.sinks; }

HWND WindowOf(TimerSink& sink) {
    const auto it = WindowSinks().find(&sink);
    return it == WindowSinks().end() ? nullptr : it->second;
}

UINT_PTR SystemIdOf(TimerSink& sink, std::uintptr_t id) {
    for (const auto& [systemId, timer] : Timers()) {
        if (timer.sink == &sink && timer.id == id) return systemId;
    }
    return 0;
}

void CALLBACK OnThreadTimer(HWND, UINT, UINT_PTR systemId, DWORD) {
    const auto it = Timers().find(systemId);
    if (it != Timers().end()) it->second.sink->OnTimer(it->second.id);
}

}  // namespace

Win32MessageLoop::~Win32MessageLoop() {
    for (const auto& [systemId, timer] : Timers()) ::KillTimer(nullptr, systemId);
    Timers().clear();
}

std::uint32_t Win32MessageLoop::GetTickCount() { return ::GetTickCount(); }

void Win32MessageLoop::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

void Win32MessageLoop::BindToWindow(TimerSink& sink, void* window) { WindowSinks()[&sink] = static_cast<HWND>(window); }

bool Win32MessageLoop::SetTimer(TimerSink& sink, std::uintptr_t id, std::uint32_t elapse) {
    if (HWND window = WindowOf(sink)) return ::SetTimer(window, id, elapse, nullptr) != 0;
    const UINT_PTR existing = SystemIdOf(sink, id);
    const UINT_PTR systemId = ::SetTimer(nullptr, existing, elapse, OnThreadTimer);
    if (!systemId) return false;
    if (existing && existing != systemId) Timers().erase(existing);
    Timers()[systemId] = SinkTimer{&sink, id};
    return true;
}

bool Win32MessageLoop::KillTimer(TimerSink& sink, std::uintptr_t id) {
    if (HWND window = WindowOf(sink)) return ::KillTimer(window, id);
    const UINT_PTR systemId = SystemIdOf(sink, id);
    if (!systemId) return false;
    Timers().erase(systemId);
    return ::KillTimer(nullptr, systemId);
}

void Win32MessageLoop::KillTimers(TimerSink& sink) {
    // A bound sink's timers went with its window.
    WindowSinks().erase(&sink);
    for (auto it = Timers().begin(); it != Timers().end();) {
        if (it->second.sink == &sink) {
            ::KillTimer(nullptr, it->first);
            it = Timers().erase(it);
        } else {
            ++it;
        }
    }
}

bool Win32MessageLoop::PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Leave the quit for the loop that owns it.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

int Win32MessageLoop::RunMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void Win32MessageLoop::PostQuitMessage(int exitCode) { ::PostQuitMessage(exitCode); }
