#pragma once

#include "platform/WindowManager.h"

class Win32WindowManager : public WindowManager {
public:
    std::vector<WindowHandle> EnumWindows() override;
    std::vector<WindowHandle> EnumChildWindows(WindowHandle parent) override;
    std::string GetWindowTextA(WindowHandle window) override;
    std::string GetClassNameA(WindowHandle window) override;
    long GetWindowLongA(WindowHandle window, int index) override;
    bool IsWindow(WindowHandle window) override;
    bool IsWindowVisible(WindowHandle window) override;
    bool IsIconic(WindowHandle window) override;
    bool GetWindowRect(WindowHandle window, Rect& rect) override;
    WindowHandle GetParent(WindowHandle window) override;
    WindowHandle GetAncestor(WindowHandle window, int flags) override;
    WindowHandle GetDesktopWindow() override;
    WindowHandle GetForegroundWindow() override;
    bool SetForegroundWindow(WindowHandle window) override;
    WindowHandle WindowFromPoint(Point point) override;
    WindowHandle FindWindowA(const char* className, const char* title) override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
    bool ShowWindow(WindowHandle window, int command) override;
    unsigned GetDpiForWindow(WindowHandle window) override;
};
