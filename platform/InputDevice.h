#pragma once

#include <cstddef>

#include "platform/PlatformTypes.h"

// Synthetic input and the input state, as SendInput and GetAsyncKeyState see them.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    // Absolute mouse coordinates are 0..65535 over the primary screen.
    virtual unsigned SendInput(const InputRecord* inputs, std::size_t count) = 0;
    // High bit set while the physical key or button is down.
    virtual short GetAsyncKeyState(int vk) = 0;
    virtual bool GetCursorPos(Point& point) = 0;
    virtual bool SetCursorPos(int x, int y) = 0;
    virtual int GetSystemMetrics(int index) = 0;
};
