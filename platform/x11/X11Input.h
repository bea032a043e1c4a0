#pragma once

#include "platform/InputDevice.h"
#include "platform/x11/X11Connection.h"

// Input through the XTest extension, as a user's hands: the pointer moved
// and its buttons pressed as the physical ones (the server's button mapping
// swaps them when the user has), keys by their key symbols.
class X11Input : public InputDevice {
public:
    explicit X11Input(X11Connection& x) : x_(x) {}

    unsigned SendInput(const InputRecord* inputs, std::size_t count) override;
    short GetAsyncKeyState(int vk) override;
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(int x, int y) override;
    int GetSystemMetrics(int index) override;

private:
    bool SendMouse(const MouseInput& mouse);
    bool SendKey(const KeyboardInput& key);
    X11Connection& x_;
};
