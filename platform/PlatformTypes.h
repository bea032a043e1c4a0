#pragma once

#include <cstdint>

#include "image/Colour.h"

// Types and constants of the Windows calls the platform layer stands for.
// Values equal the Windows ones so the portable code reads like Win32 code.

// An HWND value; 0 is no window.
using WindowHandle = std::uintptr_t;

// A Windows RECT: right and bottom are one past the last pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

namespace win {

// GetWindowLongA indices and style bits.
constexpr int kGwlStyle = -16;
constexpr int kGwlExStyle = -20;
constexpr std::uint32_t kWsChild = 0x40000000;
constexpr std::uint32_t kWsVisible = 0x10000000;
constexpr std::uint32_t kWsMinimize = 0x20000000;
constexpr std::uint32_t kWsCaption = 0x00C00000;
constexpr std::uint32_t kWsPopup = 0x80000000;
constexpr std::uint32_t kWsOverlappedWindow = 0x00CF0000;
constexpr std::uint32_t kWsExTopmost = 0x00000008;
constexpr std::uint32_t kWsExToolWindow = 0x00000080;

// SetWindowPos insert-after values and flags.
constexpr WindowHandle kHwndTop = 0;
constexpr WindowHandle kHwndBottom = 1;
constexpr WindowHandle kHwndTopmost = static_cast<WindowHandle>(-1);
constexpr WindowHandle kHwndNoTopmost = static_cast<WindowHandle>(-2);
constexpr std::uint32_t kSwpNoSize = 0x0001;
constexpr std::uint32_t kSwpNoMove = 0x0002;
constexpr std::uint32_t kSwpNoZOrder = 0x0004;
constexpr std::uint32_t kSwpNoActivate = 0x0010;
constexpr std::uint32_t kSwpShowWindow = 0x0040;
constexpr std::uint32_t kSwpHideWindow = 0x0080;

// ShowWindow commands.
constexpr int kSwHide = 0;
constexpr int kSwShowNormal = 1;
constexpr int kSwShowMinimized = 2;
constexpr int kSwShow = 5;
constexpr int kSwMinimize = 6;
constexpr int kSwRestore = 9;

// GetAncestor.
constexpr int kGaParent = 1;
constexpr int kGaRoot = 2;

// GetSystemMetrics.
constexpr int kSmCxScreen = 0;
constexpr int kSmCyScreen = 1;
constexpr int kSmSwapButton = 23;
constexpr int kSmXVirtualScreen = 76;  // the box around every monitor
constexpr int kSmYVirtualScreen = 77;
constexpr int kSmCxVirtualScreen = 78;
constexpr int kSmCyVirtualScreen = 79;
constexpr int kSmCMonitors = 80;

// Virtual-key codes.
constexpr int kVkLButton = 0x01;
constexpr int kVkRButton = 0x02;
constexpr int kVkMButton = 0x04;
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
constexpr int kVkMenu = 0x12;
constexpr int kVk0 = 0x30;

// SendInput records.
constexpr std::uint32_t kInputMouse = 0;
constexpr std::uint32_t kInputKeyboard = 1;
constexpr std::uint32_t kMouseEventMove = 0x0001;
constexpr std::uint32_t kMouseEventLeftDown = 0x0002;
constexpr std::uint32_t kMouseEventLeftUp = 0x0004;
constexpr std::uint32_t kMouseEventRightDown = 0x0008;
constexpr std::uint32_t kMouseEventRightUp = 0x0010;
constexpr std::uint32_t kMouseEventMiddleDown = 0x0020;
constexpr std::uint32_t kMouseEventMiddleUp = 0x0040;
constexpr std::uint32_t kMouseEventVirtualDesk = 0x4000;  // absolute over every monitor
constexpr std::uint32_t kMouseEventAbsolute = 0x8000;
constexpr std::uint32_t kKeyEventKeyUp = 0x0002;

// sndPlaySoundA flags.
constexpr std::uint32_t kSndAsync = 0x0001;
constexpr std::uint32_t kSndNoDefault = 0x0002;

}  // namespace win

struct MouseInput {
    int dx = 0;
    int dy = 0;
    std::uint32_t mouseData = 0;
    std::uint32_t flags = 0;
    std::uint32_t time = 0;
    std::uintptr_t extraInfo = 0;
};

struct KeyboardInput {
    std::uint16_t vk = 0;
    std::uint16_t scan = 0;
    std::uint32_t flags = 0;
    std::uint32_t time = 0;
    std::uintptr_t extraInfo = 0;
};

// One SendInput record: `type` says which of the two members is used.
struct InputRecord {
    std::uint32_t type = win::kInputMouse;
    MouseInput mi;
    KeyboardInput ki;

    static InputRecord Mouse(std::uint32_t flags, int dx = 0, int dy = 0) {
        InputRecord r;
        r.mi.flags = flags;
        r.mi.dx = dx;
        r.mi.dy = dy;
        return r;
    }
    static InputRecord Key(int vk, bool up) {
        InputRecord r;
        r.type = win::kInputKeyboard;
        r.ki.vk = static_cast<std::uint16_t>(vk);
        r.ki.flags = up ? win::kKeyEventKeyUp : 0;
        return r;
    }
};
