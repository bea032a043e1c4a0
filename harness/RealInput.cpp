/*
 * Drives real user input through SendInput and pumps this thread's messages between steps, so
 * windows owned by the thread can respond. Every sent event is tagged with kDriverInput. Clicks
 * move the pointer, press, release and move it away, pausing by a ClickPace between steps. Menu
 * helpers find the menu bar row by hit-testing, click it, wait for the popup menu window and then
 * pick an item by keys or by a click.
 */
#include "harness/RealInput.h"

// The loop runs at least once, so even a zero wait dispatches pending messages. Unsigned tick
// subtraction stays correct across a tick-count wrap.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    } while (GetTickCount() - start < milliseconds);
}

bool WaitFor(const std::function<bool()>& done, DWORD limit) {
    const DWORD start = GetTickCount();
    // The condition is tested before any pumping, so a condition that already holds returns at
    // once. Because pumping runs in 100 ms steps, a failure may be reported up to about that much
    // after the limit.
    while (!done()) {
        if (GetTickCount() - start > limit) return false;
        PumpFor(100);
    }
    return true;
}

namespace {

void SendMouse(DWORD flags, POINT at) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates are normalised to 0..65535 across the primary screen. For example, x
    // 639 on a 1280-wide screen gives MulDiv(639, 65535, 1279) = 32742.
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    input.mi.dwExtraInfo = kDriverInput;
    SendInput(1, &input, sizeof input);
}

}  // namespace

void MovePointer(POINT at, DWORD settle) {
    SendMouse(0, at);
    PumpFor(settle);
}

void ClickAt(POINT at, POINT rest, const ClickPace& pace) {
    MovePointer(at, pace.settle);
    SendMouse(MOUSEEVENTF_LEFTDOWN, at);
    PumpFor(pace.hold);
    SendMouse(MOUSEEVENTF_LEFTUP, at);
    PumpFor(pace.after);
    MovePointer(rest, pace.settle);
}

void PressKey(WORD vk) {
    INPUT keys[2]{};
    for (INPUT& k : keys) {
        k.type = INPUT_KEYBOARD;
        k.ki.wVk = vk;
        k.ki.dwExtraInfo = kDriverInput;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // Key down and key up go in one call, so nothing else is injected between them.
    SendInput(2, keys, sizeof keys[0]);
}

POINT CentreOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

namespace {

// Clicks the menu bar `x` pixels from the window's left edge, in its top
// row (a narrow window at a high resolution wraps it into several); the
// menu that opens.
HWND OpenMenu(HWND window, int x, POINT rest, const ClickPace& pace) {
    POINT client{0, 0};
    ClientToScreen(window, &client);
    RECT frame{};
    GetWindowRect(window, &frame);
    int top = client.y - GetSystemMetrics(SM_CYMENU);
    // The first row from the frame top whose hit test reports the menu bar is used. If none does,
    // the fallback is one menu height above the client area.
    for (int y = frame.top; y < client.y; ++y) {
        if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(frame.left + x, y)) == HTMENU) {
            top = y;
            break;
        }
    }
    ClickAt(POINT{frame.left + x, top + GetSystemMetrics(SM_CYMENU) / 2}, rest, pace);
    HWND popup = nullptr;
    // "#32768" is the standard popup menu window class, and it is waited for for up to 5 seconds.
    return WaitFor([&] { return (popup = FindWindowA("#32768", nullptr)) && IsWindowVisible(popup); }, 5000) ? popup : nullptr;
}

}  // namespace

bool ClickMenuThenItem(HWND window, int x, int item, POINT rest, const ClickPace& pace) {
    if (!OpenMenu(window, x, rest, pace)) return false;
    // The loop presses Down item + 1 times, so item 0 takes one press.
    for (int i = 0; i <= item; ++i) {
        PressKey(VK_DOWN);
        PumpFor(pace.hold);
    }
    PressKey(VK_RETURN);
    PumpFor(pace.after);
    return true;
}

bool ClickMenuThenFirstItem(HWND window, int x, POINT rest, const ClickPace& pace) {
    HWND popup = OpenMenu(window, x, rest, pace);
    if (!popup) return false;
    RECT opened{};
    GetWindowRect(popup, &opened);
    // The click lands 30 px in from the popup's left edge and half a menu row plus 4 px below its
    // top.
    ClickAt(POINT{opened.left + 30, opened.top + 4 + GetSystemMetrics(SM_CYMENU) / 2}, rest, pace);
    return true;
}

RECT ClientRectOf(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    // Both corners are mapped at once from screen coordinates to the dialog's client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}
