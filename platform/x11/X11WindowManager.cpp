/*
 * Answers Windows-style window questions from X11 state read through the shared X11Connection: the
 * root's EWMH lists, per-window properties and Xlib calls. Enumeration, search and hit testing all
 * walk EnumWindows, so they see only windows the window manager manages. Actions first pass
 * IsClient, then send their requests and flush at once. Styles, parents and ancestors are built
 * from these few facts, not stored.
 */
#include "platform/x11/X11WindowManager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// WM_CLASS's class part, lower case, of the browsers the game is played in.
constexpr const char* kBrowserClasses[] = {"chromium", "chromium-browser", "google-chrome", "firefox", "firefox-esr"};

// Each char goes through unsigned char, since std::tolower on a negative char is undefined.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Membership in _NET_CLIENT_LIST limits every action below to managed top-level windows; with no
// window manager the list is empty and every action is refused.
bool X11WindowManager::IsClient(WindowHandle window) {
    const std::vector<unsigned long> clients = x_.Longs(x_.Root(), "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

std::vector<WindowHandle> X11WindowManager::EnumWindows() {
    // The list runs bottom to top; Windows lists topmost first.
    const std::vector<unsigned long> stacking = x_.Longs(x_.Root(), "_NET_CLIENT_LIST_STACKING");
    return std::vector<WindowHandle>(stacking.rbegin(), stacking.rend());
}

std::vector<WindowHandle> X11WindowManager::EnumChildWindows(WindowHandle) { return {}; }

// The EWMH title is preferred; an empty one, missing or blank, falls back to WM_NAME.
std::string X11WindowManager::GetWindowTextA(WindowHandle window) {
    std::string title = x_.Text(window, "_NET_WM_NAME");
    return title.empty() ? x_.Text(window, "WM_NAME") : title;
}

std::string X11WindowManager::GetClassNameA(WindowHandle window) {
    XClassHint hint{};
    // Only the class part is kept; both strings Xlib allocated are freed, and a window without the
    // hint gives "".
    if (!XGetClassHint(x_.Get(), window, &hint)) return "";
    const std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

// The comparison is exact after lowering, so "Firefox" matches but "firefox-developer-edition"
// does not.
bool X11WindowManager::IsBrowserWindow(WindowHandle window) {
    const std::string name = Lower(GetClassNameA(window));
    return std::any_of(std::begin(kBrowserClasses), std::end(kBrowserClasses),
                       [&](const char* browser) { return name == browser; });
}

// Only the style index is answered, built from live state: every window counts as overlapped, plus
// the visible and minimized bits as it shows them; any other index gives 0.
long X11WindowManager::GetWindowLongA(WindowHandle window, int index) {
    if (index != win::kGwlStyle) return 0;
    long style = static_cast<long>(win::kWsOverlappedWindow);
    if (IsWindowVisible(window)) style |= static_cast<long>(win::kWsVisible);
    if (IsIconic(window)) style |= static_cast<long>(win::kWsMinimize);
    return style;
}

bool X11WindowManager::IsWindow(WindowHandle window) {
    XWindowAttributes attributes;
    return window && XGetWindowAttributes(x_.Get(), window, &attributes) != 0;
}

bool X11WindowManager::IsWindowVisible(WindowHandle window) {
    XWindowAttributes attributes;
    return window && XGetWindowAttributes(x_.Get(), window, &attributes) && attributes.map_state == IsViewable;
}

// Minimized is either the EWMH hidden state or an ICCCM WM_STATE whose first value is IconicState;
// a window with neither reads as not minimized.
bool X11WindowManager::IsIconic(WindowHandle window) {
    const std::vector<unsigned long> state = x_.Longs(window, "_NET_WM_STATE");
    const unsigned long hidden = x_.Intern("_NET_WM_STATE_HIDDEN");
    if (std::find(state.begin(), state.end(), hidden) != state.end()) return true;
    const std::vector<unsigned long> wmState = x_.Longs(window, "WM_STATE");
    return !wmState.empty() && wmState[0] == IconicState;
}

bool X11WindowManager::GetWindowRect(WindowHandle window, Rect& rect) {
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(x_.Get(), window, &attributes)) return false;
    int x = 0, y = 0;
    Window child = 0;
    // The client area's origin in root coordinates, widened by the frame extents. Example: origin
    // (100,50), size 800x600, extents left 2, right 2, top 30, bottom 2 give {98,20,902,652};
    // missing extents are padded to zeros below.
    XTranslateCoordinates(x_.Get(), window, x_.Root(), 0, 0, &x, &y, &child);
    // left, right, top, bottom
    std::vector<unsigned long> frame = x_.Longs(window, "_NET_FRAME_EXTENTS");
    frame.resize(4, 0);
    rect = Rect{x - static_cast<int>(frame[0]), y - static_cast<int>(frame[2]),
                x + attributes.width + static_cast<int>(frame[1]), y + attributes.height + static_cast<int>(frame[3])};
    return true;
}

WindowHandle X11WindowManager::GetParent(WindowHandle) { return 0; }

// Every window is treated as a child of the root: the parent flag gives the root, any other flag
// the window itself.
WindowHandle X11WindowManager::GetAncestor(WindowHandle window, int flags) {
    return flags == win::kGaParent ? GetDesktopWindow() : window;
}

WindowHandle X11WindowManager::GetDesktopWindow() { return x_.Root(); }

WindowHandle X11WindowManager::GetForegroundWindow() {
    const std::vector<unsigned long> active = x_.Longs(x_.Root(), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active[0];
}

bool X11WindowManager::SetForegroundWindow(WindowHandle window) {
    if (!IsClient(window)) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_.Intern("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the window manager obeys at once
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_.Get(), x_.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x_.Get());
    return true;
}

// EnumWindows lists topmost first, so the first visible window whose framed rectangle holds the
// point is the one on top there; a point over no window gives the root.
WindowHandle X11WindowManager::WindowFromPoint(Point point) {
    for (WindowHandle window : EnumWindows()) {
        Rect r;
        if (IsWindowVisible(window) && GetWindowRect(window, r) && r.Contains(point.x, point.y)) return window;
    }
    return GetDesktopWindow();
}

// A null class or title matches anything; non-null ones must match exactly, case included, and
// with both null the topmost window is returned.
WindowHandle X11WindowManager::FindWindowA(const char* className, const char* title) {
    for (WindowHandle window : EnumWindows()) {
        if (className && GetClassNameA(window) != className) continue;
        if (title && GetWindowTextA(window) != title) continue;
        return window;
    }
    return 0;
}

bool X11WindowManager::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                                    unsigned flags) {
    if (!IsClient(window)) return false;
    // Both flags clear moves and resizes in one request; both set leaves the geometry alone. Sizes
    // below 1 become 1, as X rejects a zero width or height.
    if (!(flags & win::kSwpNoMove) && !(flags & win::kSwpNoSize)) {
        XMoveResizeWindow(x_.Get(), window, x, y, static_cast<unsigned>(std::max(cx, 1)), static_cast<unsigned>(std::max(cy, 1)));
    } else if (!(flags & win::kSwpNoMove)) {
        XMoveWindow(x_.Get(), window, x, y);
    } else if (!(flags & win::kSwpNoSize)) {
        XResizeWindow(x_.Get(), window, static_cast<unsigned>(std::max(cx, 1)), static_cast<unsigned>(std::max(cy, 1)));
    }
    // Only kHwndTop changes stacking, by raising; any other insertAfter value is ignored.
    if (!(flags & win::kSwpNoZOrder) && insertAfter == win::kHwndTop) XRaiseWindow(x_.Get(), window);
    XFlush(x_.Get());
    return true;
}

bool X11WindowManager::ShowWindow(WindowHandle window, int command) {
    if (!IsClient(window)) return false;
    switch (command) {
        case win::kSwHide: XUnmapWindow(x_.Get(), window); break;
        case win::kSwMinimize:
        case win::kSwShowMinimized: XIconifyWindow(x_.Get(), window, DefaultScreen(x_.Get())); break;
        // Every command other than hiding or minimizing maps and raises the window, so showing and
        // restoring both end on top.
        default: XMapRaised(x_.Get(), window); break;
    }
    XFlush(x_.Get());
    return true;
}

unsigned XftDpi(const std::string& resources) {
    std::istringstream lines(resources);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Xft.dpi:", 0) != 0) continue;
        // Skips the eight characters of "Xft.dpi:"; atof passes over the spaces or tab after it.
        const double dpi = std::atof(line.c_str() + 8);
        // Values outside 48 to 960 are passed over and the search goes on; a kept one is rounded,
        // so 144.4 gives 144 and 95.6 gives 96.
        if (dpi >= 48 && dpi <= 960) return static_cast<unsigned>(dpi + 0.5);
    }
    return kDefaultDpi;
}

unsigned X11WindowManager::GetDpiForWindow(WindowHandle) { return XftDpi(x_.Text(x_.Root(), "RESOURCE_MANAGER")); }
