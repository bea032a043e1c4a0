#include "platform/win32/Win32Input.h"

#include <windows.h>

#include <vector>

namespace {

INPUT ToInput(const InputRecord& record) {
    INPUT input{};
    input.type = record.type;
    if (record.type == win::kInputKeyboard) {
        input.ki.wVk = record.ki.vk;
        input.ki.wScan = record.ki.scan;
        input.ki.dwFlags = record.ki.flags;
        input.ki.time = record.ki.time;
        input.ki.dwExtraInfo = record.ki.extraInfo;
    } else {
        input.mi.dx = record.mi.dx;
        input.mi.dy = record.mi.dy;
        input.mi.mouseData = record.mi.mouseData;
        input.mi.dwFlags = record.mi.flags;
        input.mi.time = record.mi.time;
        input.mi.dwExtraInfo = record.mi.extraInfo;
    }
    return input;
}

}  // namespace

unsigned Win32Input::SendInput(const InputRecord* inputs, std::size_t count) {
    if (!inputs || count == 0) return 0;
    std::vector<INPUT> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) records.push_back(ToInput(inputs[i]));
    return ::SendInput(static_cast<UINT>(records.size()), records.data(), sizeof(INPUT));
}

short Win32Input::GetAsyncKeyState(int vk) { return ::GetAsyncKeyState(vk); }

bool Win32Input::GetCursorPos(Point& point) {
    POINT p;
    if (!::GetCursorPos(&p)) return false;
    point = Point{p.x, p.y};
    return true;
}

bool Win32Input::SetCursorPos(int x, int y) { return ::SetCursorPos(x, y); }

int Win32Input::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }
