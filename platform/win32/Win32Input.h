#pragma once

#include "platform/InputDevice.h"

class Win32Input : public InputDevice {
public:
    unsigned SendInput(const InputRecord* inputs, std::size_t count) override;
    short GetAsyncKeyState(int vk) override;
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(int x, int y) override;
    int GetSystemMetrics(int index) override;
};
