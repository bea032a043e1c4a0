#pragma once

#include <string>
#include <vector>

#include "platform/PlatformTypes.h"

// Top-level and child windows, as EnumWindows, GetWindowRect and friends see them.
// Rectangles are screen rectangles with the frame included.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    // Top-level windows in Z order, topmost first.
    virtual std::vector<WindowHandle> EnumWindows() = 0;
    // Every descendant of the parent, depth first, as EnumChildWindows does.
    virtual std::vector<WindowHandle> EnumChildWindows(WindowHandle parent) = 0;
    virtual std::string GetWindowTextA(WindowHandle window) = 0;
    virtual std::string GetClassNameA(WindowHandle window) = 0;
    // A window of a browser the game may be shown in: by Windows' class
    // names here; a backend with names of its own answers for itself.
    virtual bool IsBrowserWindow(WindowHandle window);
    virtual long GetWindowLongA(WindowHandle window, int index) = 0;
    virtual bool IsWindow(WindowHandle window) = 0;
    virtual bool IsWindowVisible(WindowHandle window) = 0;
    virtual bool IsIconic(WindowHandle window) = 0;
    virtual bool GetWindowRect(WindowHandle window, Rect& rect) = 0;
    virtual WindowHandle GetParent(WindowHandle window) = 0;
    virtual WindowHandle GetAncestor(WindowHandle window, int flags) = 0;
    virtual WindowHandle GetDesktopWindow() = 0;
    virtual WindowHandle GetForegroundWindow() = 0;
    virtual bool SetForegroundWindow(WindowHandle window) = 0;
    virtual WindowHandle WindowFromPoint(Point point) = 0;
    virtual WindowHandle FindWindowA(const char* className, const char* title) = 0;
    virtual bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx,
                              int cy, unsigned flags) = 0;
    virtual bool ShowWindow(WindowHandle window, int command) = 0;
    // The resolution the window is drawn at, in dots per inch (96 is 100 %),
    // as GetDpiForWindow gives it for a window that follows its monitor;
    // 96 where a backend cannot tell.
    virtual unsigned GetDpiForWindow(WindowHandle window);
};

constexpr unsigned kDefaultDpi = 96;

// A resolution as the percentage Windows shows for it: 120 is 125 %.
inline int ScalePercentOf(unsigned dpi) { return static_cast<int>((dpi * 100 + kDefaultDpi / 2) / kDefaultDpi); }
