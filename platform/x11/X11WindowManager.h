#pragma once

#include "platform/WindowManager.h"
#include "platform/x11/X11Connection.h"

// Top-level windows as the window manager lists them (_NET_CLIENT_LIST_STACKING):
// without a window manager there is no list and so no window to find.
// Rectangles include the frame the window manager reports. Class names are
// X11's own (WM_CLASS's class part), and a browser is told by them:
// Chromium, Chrome and Firefox.
class X11WindowManager : public WindowManager {
public:
    explicit X11WindowManager(X11Connection& x) : x_(x) {}

    std::vector<WindowHandle> EnumWindows() override;
    std::vector<WindowHandle> EnumChildWindows(WindowHandle parent) override;
    std::string GetWindowTextA(WindowHandle window) override;
    std::string GetClassNameA(WindowHandle window) override;
    bool IsBrowserWindow(WindowHandle window) override;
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
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy, unsigned flags) override;
    bool ShowWindow(WindowHandle window, int command) override;
    // Xft.dpi of the X resources, from which Chromium takes its scale.
    unsigned GetDpiForWindow(WindowHandle window) override;

private:
    bool IsClient(WindowHandle window);
    X11Connection& x_;
};

// The Xft.dpi value of an X resource text ("Xft.dpi:\t120"), 96 without one.
unsigned XftDpi(const std::string& resources);
