#include "platform/win32/Win32WindowManager.h"

#include "platform/win32/Win32Handles.h"

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(FromHwnd(window));
    return TRUE;
}

}  // namespace

std::vector<WindowHandle> Win32WindowManager::EnumWindows() {
    std::vector<WindowHandle> list;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

std::vector<WindowHandle> Win32WindowManager::EnumChildWindows(WindowHandle parent) {
    std::vector<WindowHandle> list;
    ::EnumChildWindows(ToHwnd(parent), CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

std::string Win32WindowManager::GetWindowTextA(WindowHandle window) {
    // As long as the title is: the child-title search must see long ones.
    const int size = ::GetWindowTextLengthA(ToHwnd(window)) + 1;
    std::string text(static_cast<std::size_t>(size), '\0');
    const int length = ::GetWindowTextA(ToHwnd(window), text.data(), size);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

std::string Win32WindowManager::GetClassNameA(WindowHandle window) {
    char name[256] = {};
    const int length = ::GetClassNameA(ToHwnd(window), name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

long Win32WindowManager::GetWindowLongA(WindowHandle window, int index) {
    return ::GetWindowLongA(ToHwnd(window), index);
}

bool Win32WindowManager::IsWindow(WindowHandle window) { return ::IsWindow(ToHwnd(window)); }

bool Win32WindowManager::IsWindowVisible(WindowHandle window) {
    return ::IsWindowVisible(ToHwnd(window));
}

bool Win32WindowManager::IsIconic(WindowHandle window) { return ::IsIconic(ToHwnd(window)); }

unsigned Win32WindowManager::GetDpiForWindow(WindowHandle window) {
    const unsigned dpi = ::GetDpiForWindow(ToHwnd(window));
    return dpi ? dpi : kDefaultDpi;
}

bool Win32WindowManager::GetWindowRect(WindowHandle window, Rect& rect) {
    RECT r;
    if (!::GetWindowRect(ToHwnd(window), &r)) return false;
    rect = Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

WindowHandle Win32WindowManager::GetParent(WindowHandle window) {
    return FromHwnd(::GetParent(ToHwnd(window)));
}

WindowHandle Win32WindowManager::GetAncestor(WindowHandle window, int flags) {
    return FromHwnd(::GetAncestor(ToHwnd(window), flags));
}

WindowHandle Win32WindowManager::GetDesktopWindow() { return FromHwnd(::GetDesktopWindow()); }

WindowHandle Win32WindowManager::GetForegroundWindow() {
    return FromHwnd(::GetForegroundWindow());
}

bool Win32WindowManager::SetForegroundWindow(WindowHandle window) {
    return ::SetForegroundWindow(ToHwnd(window));
}

WindowHandle Win32WindowManager::WindowFromPoint(Point point) {
    return FromHwnd(::WindowFromPoint(POINT{point.x, point.y}));
}

WindowHandle Win32WindowManager::FindWindowA(const char* className, const char* title) {
    return FromHwnd(::FindWindowA(className, title));
}

bool Win32WindowManager::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                      int cx, int cy, unsigned flags) {
    return ::SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), x, y, cx, cy, flags);
}

bool Win32WindowManager::ShowWindow(WindowHandle window, int command) {
    return ::ShowWindow(ToHwnd(window), command);
}
