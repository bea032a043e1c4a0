#include "platform/x11/X11Input.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// A virtual-key code as a key symbol: modifiers, digits and letters are all
// the program sends.
KeySym SymbolOf(int vk) {
    switch (vk) {
        case win::kVkShift: return XK_Shift_L;
        case win::kVkControl: return XK_Control_L;
        case win::kVkMenu: return XK_Alt_L;
        case 0x0D: return XK_Return;
        case 0x1B: return XK_Escape;
        case 0xBB: return XK_equal;  // the "=+" key
        case 0xBD: return XK_minus;
        default: break;
    }
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return static_cast<KeySym>(vk >= 'A' ? vk + 32 : vk);
    return NoSymbol;
}

}  // namespace

unsigned X11Input::SendInput(const InputRecord* inputs, std::size_t count) {
    unsigned sent = 0;
    for (std::size_t i = 0; i < count && inputs; ++i) {
        const bool ok = inputs[i].type == win::kInputKeyboard ? SendKey(inputs[i].ki) : SendMouse(inputs[i].mi);
        if (!ok) break;
        ++sent;
    }
    XFlush(x_.Get());
    return sent;
}

bool X11Input::SendMouse(const MouseInput& mouse) {
    Display* display = x_.Get();
    if (mouse.flags & win::kMouseEventMove) {
        if (mouse.flags & win::kMouseEventAbsolute) {
            // 0..65535 across the primary screen.
            const int width = GetSystemMetrics(win::kSmCxScreen), height = GetSystemMetrics(win::kSmCyScreen);
            const int x = static_cast<int>((static_cast<long long>(mouse.dx) * width + 32767) / 65536);
            const int y = static_cast<int>((static_cast<long long>(mouse.dy) * height + 32767) / 65536);
            XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
        } else {
            XTestFakeRelativeMotionEvent(display, mouse.dx, mouse.dy, CurrentTime);
        }
    }
    static constexpr struct {
        std::uint32_t flag;
        unsigned button;
        bool down;
    } kButtons[] = {{win::kMouseEventLeftDown, 1, true},   {win::kMouseEventLeftUp, 1, false},
                    {win::kMouseEventRightDown, 3, true},  {win::kMouseEventRightUp, 3, false},
                    {win::kMouseEventMiddleDown, 2, true}, {win::kMouseEventMiddleUp, 2, false}};
    for (const auto& b : kButtons) {
        if (mouse.flags & b.flag) XTestFakeButtonEvent(display, b.button, b.down ? True : False, CurrentTime);
    }
    return true;
}

bool X11Input::SendKey(const KeyboardInput& key) {
    const KeySym symbol = SymbolOf(key.vk);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(x_.Get(), symbol);
    if (!code) return false;
    XTestFakeKeyEvent(x_.Get(), code, (key.flags & win::kKeyEventKeyUp) ? False : True, CurrentTime);
    return true;
}

short X11Input::GetAsyncKeyState(int vk) {
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(x_.Get(), x_.Root(), &root, &child, &rx, &ry, &wx, &wy, &mask);
    // Buttons as the physical ones, like GetAsyncKeyState.
    unsigned char map[8] = {};
    const int buttons = XGetPointerMapping(x_.Get(), map, sizeof map);
    const auto physicalDown = [&](unsigned physical) {
        const unsigned logical = static_cast<int>(physical) <= buttons ? map[physical - 1] : physical;
        return logical >= 1 && logical <= 5 && (mask & (Button1Mask << (logical - 1)));
    };
    bool down = false;
    if (vk == win::kVkLButton) down = physicalDown(1);
    else if (vk == win::kVkRButton) down = physicalDown(3);
    else if (vk == win::kVkMButton) down = physicalDown(2);
    else {
        const KeySym symbol = SymbolOf(vk);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(x_.Get(), symbol);
        char keys[32] = {};
        XQueryKeymap(x_.Get(), keys);
        down = code && (keys[code / 8] & (1 << (code % 8)));
    }
    return down ? static_cast<short>(0x8000) : 0;
}

bool X11Input::GetCursorPos(Point& point) {
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    if (!XQueryPointer(x_.Get(), x_.Root(), &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
    point = Point{rx, ry};
    return true;
}

bool X11Input::SetCursorPos(int x, int y) {
    XTestFakeMotionEvent(x_.Get(), DefaultScreen(x_.Get()), x, y, CurrentTime);
    XFlush(x_.Get());
    return true;
}

int X11Input::GetSystemMetrics(int index) {
    Display* display = x_.Get();
    const int screen = DefaultScreen(display);
    switch (index) {
        case win::kSmCxScreen:
        case win::kSmCxVirtualScreen: return DisplayWidth(display, screen);
        case win::kSmCyScreen:
        case win::kSmCyVirtualScreen: return DisplayHeight(display, screen);
        case win::kSmCMonitors: return 1;
        case win::kSmSwapButton: {
            unsigned char map[8] = {};
            return XGetPointerMapping(display, map, sizeof map) >= 3 && map[0] == 3;
        }
        default: return 0;
    }
}
