/*
 * Simulates a Windows desktop in memory. Windows live in a map by handle, each with its
 * description, its live visible and minimised state, and a front-first child list. Top-level
 * windows sit in a Z-order list, with topmost ones in a front band. Window queries answer from
 * this tree. CaptureScreen paints shown windows back to front through their paint callbacks, then
 * blacks out what no monitor covers. SendInput moves the cursor, keeps key state, and hands mouse
 * events to the window under the cursor and key events to the foreground one.
 */
#include "platform/virtual/VirtualDesktop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "image/Raster.h"

namespace {

// Where Windows keeps a minimised top-level window, and its size there.
constexpr Rect kMinimisedRect{-32000, -32000, -32000 + 160, -32000 + 28};

bool IsTopmost(const WindowToCreate& desc) { return desc.exStyle & win::kWsExTopmost; }

// Disjoint rectangles give a zero or negative width or height, which callers test for.
Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

}  // namespace

// The primary monitor sits at the origin with the given size and stays first in monitors_. width_
// and height_ keep that size for the screen metrics and the desktop's rectangle.
VirtualDesktop::VirtualDesktop(int width, int height)
    : width_(width), height_(height), monitors_{Rect{0, 0, width, height}} {}

void VirtualDesktop::AddMonitor(const Rect& rect) { monitors_.push_back(rect); }

void VirtualDesktop::RemoveMonitor(const Rect& rect) {
    // The search skips the first entry, so the primary monitor is never removed.
    const auto it = std::find(monitors_.begin() + 1, monitors_.end(), rect);
    if (it == monitors_.end()) return;
    monitors_.erase(it);
    // Moves a cursor left off the remaining monitors back onto one, which also delivers a move
    // event.
    SetCursorPos(cursor_.x, cursor_.y);
}

// The box around every monitor: primary {0,0,1920,1080} plus {-1280,0,0,1024} gives
// {-1280,0,1920,1080}, which is 3200 wide.
Rect VirtualDesktop::VirtualScreen() const {
    Rect box = monitors_.front();
    for (const Rect& m : monitors_) {
        box = Rect{std::min(box.left, m.left), std::min(box.top, m.top), std::max(box.right, m.right),
                   std::max(box.bottom, m.bottom)};
    }
    return box;
}

// Clamps the point into each monitor and keeps the nearest by horizontal plus vertical distance.
// Ties go to the earlier monitor, so the primary wins. With only a 1920 by 1080 primary, (2000,
// 500) becomes (1919, 500).
Point VirtualDesktop::OnAMonitor(Point p) const {
    Point best = p;
    long bestDistance = -1;
    for (const Rect& m : monitors_) {
        const Point q{std::clamp(p.x, m.left, m.right - 1), std::clamp(p.y, m.top, m.bottom - 1)};
        const long d = std::labs(q.x - p.x) + std::labs(q.y - p.y);
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

VirtualDesktop::Window* VirtualDesktop::Get(WindowHandle window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

// An unknown parent fails with 0, and handles step by 4. A child goes to the front of its parent's
// list, above its siblings; a top-level window goes to the front of its Z-order band.
WindowHandle VirtualDesktop::CreateWindow(const WindowToCreate& desc) {
    if (desc.parent && !Get(desc.parent)) return 0;
    const WindowHandle handle = nextHandle_;
    nextHandle_ += 4;
    Window& w = windows_[handle];
    w.desc = desc;
    // From here on, visible and minimised state live apart from the style; GetWindowLongA merges
    // them back.
    w.visible = desc.style & win::kWsVisible;
    w.minimised = desc.style & win::kWsMinimize;
    if (desc.parent) {
        auto& siblings = Get(desc.parent)->children;
        siblings.insert(siblings.begin(), handle);
    } else {
        PlaceInZOrder(handle, win::kHwndTop);
    }
    return handle;
}

// A window with no parent, or whose parent is gone, is taken out of the Z order instead.
void VirtualDesktop::RemoveFromParent(WindowHandle window) {
    Window* w = Get(window);
    if (!w) return;
    if (Window* parent = Get(w->desc.parent)) {
        std::erase(parent->children, window);
    } else {
        std::erase(zOrder_, window);
    }
}

bool VirtualDesktop::DestroyWindow(WindowHandle window) {
    Window* w = Get(window);
    if (!w) return false;
    // Copied because each recursive call erases the child from this list. Descendants go first,
    // depth first, and a destroyed foreground window leaves no foreground.
    const std::vector<WindowHandle> children = w->children;
    for (WindowHandle child : children) DestroyWindow(child);
    RemoveFromParent(window);
    windows_.erase(window);
    if (foreground_ == window) foreground_ = 0;
    return true;
}

// Child rectangles are relative to the parent's top-left, as ScreenRect reads them. The Z order is
// untouched.
bool VirtualDesktop::MoveWindow(WindowHandle window, const Rect& rect) {
    Window* w = Get(window);
    if (!w) return false;
    w->desc.rect = rect;
    return true;
}

bool VirtualDesktop::SetWindowText(WindowHandle window, const std::string& title) {
    Window* w = Get(window);
    if (!w) return false;
    w->desc.title = title;
    return true;
}

// The window must exist. Erasing it first keeps a move within the list from duplicating it.
// HWND_TOPMOST and HWND_NOTOPMOST set or clear the topmost bit before the band is chosen.
void VirtualDesktop::PlaceInZOrder(WindowHandle window, WindowHandle insertAfter) {
    std::erase(zOrder_, window);
    Window* w = Get(window);
    if (insertAfter == win::kHwndTopmost) w->desc.exStyle |= win::kWsExTopmost;
    if (insertAfter == win::kHwndNoTopmost) w->desc.exStyle &= ~win::kWsExTopmost;
    const bool topmost = IsTopmost(w->desc);
    // Topmost windows keep a band of their own in front of all others.
    const auto bandStart = topmost ? zOrder_.begin()
                                   : std::find_if(zOrder_.begin(), zOrder_.end(), [&](WindowHandle h) {
                                         return !IsTopmost(windows_[h].desc);
                                     });
    const auto bandEnd = topmost ? std::find_if(zOrder_.begin(), zOrder_.end(), [&](WindowHandle h) {
                                       return !IsTopmost(windows_[h].desc);
                                   })
                                 : zOrder_.end();
    // HWND_BOTTOM goes to the band's end. A named top-level window puts it right after that
    // window, held within the band. Any other value puts it at the band's front. With [T1, A, B]
    // and T1 topmost, a plain C after T1 gives [T1, C, A, B]. A topmost C after B is clamped to
    // its band and also gives [T1, C, A, B].
    auto at = bandStart;
    if (insertAfter == win::kHwndBottom) {
        at = bandEnd;
    } else if (Get(insertAfter) && !Get(insertAfter)->desc.parent) {
        const auto after = std::find(zOrder_.begin(), zOrder_.end(), insertAfter);
        at = std::clamp(after + 1, bandStart, bandEnd);
    }
    zOrder_.insert(at, window);
}

std::vector<WindowHandle> VirtualDesktop::EnumWindows() { return zOrder_; }

// Pre-order: each child comes right before its own descendants, and siblings go front to back.
void VirtualDesktop::CollectChildren(WindowHandle parent, std::vector<WindowHandle>& out) {
    Window* w = Get(parent);
    if (!w) return;
    for (WindowHandle child : w->children) {
        out.push_back(child);
        CollectChildren(child, out);
    }
}

std::vector<WindowHandle> VirtualDesktop::EnumChildWindows(WindowHandle parent) {
    std::vector<WindowHandle> out;
    CollectChildren(parent, out);
    return out;
}

std::string VirtualDesktop::GetWindowTextA(WindowHandle window) {
    Window* w = Get(window);
    return w ? w->desc.title : std::string();
}

std::string VirtualDesktop::GetClassNameA(WindowHandle window) {
    // The desktop handle is answered before any lookup, with the class name Windows gives the
    // desktop.
    if (window == kDesktop) return "#32769";
    Window* w = Get(window);
    return w ? w->desc.className : std::string();
}

long VirtualDesktop::GetWindowLongA(WindowHandle window, int index) {
    Window* w = Get(window);
    if (!w) return 0;
    // Only the two style indices answer; any other index gives 0.
    if (index == win::kGwlExStyle) return static_cast<long>(w->desc.exStyle);
    if (index != win::kGwlStyle) return 0;
    // The visible, minimised and child bits come from live state rather than the creation style,
    // so ShowWindow and parenting show up here.
    std::uint32_t style = w->desc.style & ~(win::kWsVisible | win::kWsMinimize | win::kWsChild);
    if (w->visible) style |= win::kWsVisible;
    if (w->minimised) style |= win::kWsMinimize;
    if (w->desc.parent) style |= win::kWsChild;
    return static_cast<long>(style);
}

bool VirtualDesktop::IsWindow(WindowHandle window) { return window == kDesktop || Get(window); }

bool VirtualDesktop::IsWindowVisible(WindowHandle window) {
    // Like Windows: visible only when every ancestor is visible too.
    for (Window* w = Get(window); w; w = Get(w->desc.parent)) {
        if (!w->visible) return false;
    }
    // Also reached by an unknown handle, whose loop never runs, so such a handle must not count as
    // visible.
    return Get(window) != nullptr;
}

bool VirtualDesktop::IsIconic(WindowHandle window) {
    Window* w = Get(window);
    return w && w->minimised;
}

Rect VirtualDesktop::ScreenRect(WindowHandle window) {
    Window* w = Get(window);
    if (!w) return Rect{};
    // A minimised top-level window sits at Windows' parking place. Child rectangles are offset by
    // the parent's screen rectangle, recursively: parent left 100, top 50 and child {10,20,110,60}
    // give {110,70,210,110}.
    if (!w->desc.parent) return w->minimised ? kMinimisedRect : w->desc.rect;
    const Rect parent = ScreenRect(w->desc.parent);
    const Rect& r = w->desc.rect;
    return Rect{parent.left + r.left, parent.top + r.top, parent.left + r.right,
                parent.top + r.bottom};
}

unsigned VirtualDesktop::GetDpiForWindow(WindowHandle window) {
    const Window* w = Get(window);
    return w ? w->desc.dpi : kDefaultDpi;
}

void VirtualDesktop::SetWindowDpi(WindowHandle window, unsigned dpi) {
    if (Window* w = Get(window)) w->desc.dpi = dpi;
}

bool VirtualDesktop::GetWindowRect(WindowHandle window, Rect& rect) {
    // The desktop's rectangle is the primary screen, not the box around every monitor.
    if (window == kDesktop) {
        rect = Rect{0, 0, width_, height_};
        return true;
    }
    if (!Get(window)) return false;
    rect = ScreenRect(window);
    return true;
}

WindowHandle VirtualDesktop::GetParent(WindowHandle window) {
    Window* w = Get(window);
    return w ? w->desc.parent : 0;
}

WindowHandle VirtualDesktop::GetAncestor(WindowHandle window, int flags) {
    Window* w = Get(window);
    if (!w) return 0;
    // GA_PARENT of a top-level window is the desktop. Any other flag walks up to the root, as
    // GA_ROOT does.
    if (flags == win::kGaParent) return w->desc.parent ? w->desc.parent : kDesktop;
    while (w->desc.parent) {
        window = w->desc.parent;
        w = Get(window);
    }
    return window;
}

bool VirtualDesktop::SetForegroundWindow(WindowHandle window) {
    // A child brings its top-level window to the foreground and to the front of its band.
    const WindowHandle root = GetAncestor(window, win::kGaRoot);
    if (!root) return false;
    foreground_ = root;
    PlaceInZOrder(root, win::kHwndTop);
    return true;
}

bool VirtualDesktop::Shows(WindowHandle window) {
    // Checks only the window's own state; ancestors are not checked, unlike in IsWindowVisible.
    Window* w = Get(window);
    return w && w->visible && !w->minimised;
}

WindowHandle VirtualDesktop::DeepestChildAt(WindowHandle window, Point point) {
    // The window must exist. Children are tried front first, and the first shown one holding the
    // point is followed down.
    for (WindowHandle child : Get(window)->children) {
        if (Shows(child) && ScreenRect(child).Contains(point.x, point.y)) {
            return DeepestChildAt(child, point);
        }
    }
    return window;
}

WindowHandle VirtualDesktop::WindowFromPoint(Point point) {
    for (WindowHandle window : zOrder_) {
        if (Shows(window) && ScreenRect(window).Contains(point.x, point.y)) {
            return DeepestChildAt(window, point);
        }
    }
    // When no shown top-level window holds the point, it falls to the desktop.
    return kDesktop;
}

WindowHandle VirtualDesktop::FindWindowA(const char* className, const char* title) {
    // Only top-level windows are searched, in Z order; a null class or title matches any.
    for (WindowHandle window : zOrder_) {
        const WindowToCreate& desc = windows_[window].desc;
        if (className && desc.className != className) continue;
        if (title && desc.title != title) continue;
        return window;
    }
    return 0;
}

bool VirtualDesktop::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                  int cx, int cy, unsigned flags) {
    Window* w = Get(window);
    if (!w) return false;
    Rect& r = w->desc.rect;
    // A move keeps the size, and a resize keeps the new top-left: {0,0,200,100} with x 50, y 60,
    // cx 300, cy 150 gives {50,60,350,210}. Child windows never change Z order here.
    if (!(flags & win::kSwpNoMove)) r = Rect{x, y, x + r.Width(), y + r.Height()};
    if (!(flags & win::kSwpNoSize)) r = Rect{r.left, r.top, r.left + cx, r.top + cy};
    if (!(flags & win::kSwpNoZOrder) && !w->desc.parent) PlaceInZOrder(window, insertAfter);
    if (flags & win::kSwpShowWindow) w->visible = true;
    if (flags & win::kSwpHideWindow) w->visible = false;
    return true;
}

bool VirtualDesktop::ShowWindow(WindowHandle window, int command) {
    Window* w = Get(window);
    if (!w) return false;
    const bool wasVisible = w->visible;
    switch (command) {
        case win::kSwHide:
            w->visible = false;
            break;
        case win::kSwMinimize:
        case win::kSwShowMinimized:
            w->visible = true;
            w->minimised = true;
            // A minimised foreground window gives up the foreground.
            if (foreground_ == window) foreground_ = 0;
            break;
        case win::kSwShowNormal:
        case win::kSwRestore:
            w->visible = true;
            w->minimised = false;
            break;
        default:
            // Other commands, such as SW_SHOW, show the window and leave a minimised one
            // minimised.
            w->visible = true;
    }
    // As with Windows' ShowWindow, the answer is the visibility before the call.
    return wasVisible;
}

bool VirtualDesktop::RenderWindow(WindowHandle window, DibImage& canvas) {
    const Rect r = ScreenRect(window);
    // Hidden or minimised windows draw nothing, and neither do their children.
    if (!Shows(window) || !canvas.Create(std::max(r.Width(), 0), std::max(r.Height(), 0), 24, 0)) {
        return false;
    }
    // Fills the canvas with 0xFF bytes before the paint callback, so what it leaves untouched is
    // white.
    std::memset(canvas.RowPointer(0), 0xFF, canvas.Header().sizeImage);
    const auto paint = windows_[window].desc.paint;
    if (paint) paint(canvas);
    // Children are clipped to their parent, as with WS_CLIPCHILDREN.
    const std::vector<WindowHandle> children = windows_[window].children;
    // The list runs front to back, so drawing it in reverse leaves the frontmost child on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DibImage layer;
        const Rect c = ScreenRect(*it);
        if (RenderWindow(*it, layer)) RasterBlit(canvas, c.left - r.left, c.top - r.top, layer);
    }
    return true;
}

bool VirtualDesktop::CaptureScreen(const Rect& rect, DibImage& image) {
    // An empty or inverted rectangle clears the image and fails.
    if (rect.Width() <= 0 || rect.Height() <= 0) {
        image.Clear();
        return false;
    }
    if (!image.Create(rect.Width(), rect.Height(), 24, 0)) return false;
    RasterFill(image, 0, 0, rect.Width(), rect.Height(), kBackground);
    // Top-level windows go from back to front, so nearer ones paint over farther ones. Windows
    // that miss the capture are skipped.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        const Rect r = ScreenRect(*it);
        if (Intersect(r, rect).Width() <= 0 || Intersect(r, rect).Height() <= 0) continue;
        DibImage layer;
        if (RenderWindow(*it, layer)) RasterBlit(image, r.left - rect.left, r.top - rect.top, layer);
    }
    // Nothing shows where no monitor is: each row is black outside the
    // monitors that cover it.
    for (int y = 0; y < rect.Height(); ++y) {
        std::vector<std::pair<int, int>> shown;  // x ranges of the capture
        for (const Rect& m : monitors_) {
            if (rect.top + y >= m.top && rect.top + y < m.bottom) shown.emplace_back(m.left - rect.left, m.right - rect.left);
        }
        std::sort(shown.begin(), shown.end());
        // Spans sorted by start black out the gaps between them. x only grows, so overlapping
        // monitors do not reopen a gap. Capturing {1800,0,2100,1} with only a 1920-wide primary
        // gives the span (-1800, 120), so columns 120 to 299, screen x 1920 to 2099, turn black.
        int x = 0;
        for (const auto& [from, to] : shown) {
            RasterFill(image, x, y, from, y + 1, 0);
            x = std::max(x, to);
        }
        RasterFill(image, x, y, rect.Width(), y + 1, 0);
    }
    return true;
}

void VirtualDesktop::DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2, ColorRef pen) {
    // Frames are only recorded for inspection; captures never show them.
    frames_.push_back(DrawnFrame{window, x1, y1, x2, y2, pen});
}

void VirtualDesktop::Deliver(MouseEvent::Kind kind, int button) {
    // The event goes to the deepest shown window under the cursor, or up its parents to the first
    // one with a mouse handler. If there is none, no handler runs, though a click is still
    // recorded.
    const WindowHandle under = WindowFromPoint(cursor_);
    // Bubble up to the nearest window that handles the mouse.
    WindowHandle target = under;
    while (Get(target) && !Get(target)->desc.onMouse) target = Get(target)->desc.parent;
    const Rect r = Get(target) ? ScreenRect(target) : Rect{};
    // The event carries both the position inside the handling window and the screen position.
    const MouseEvent event{kind, button, Point{cursor_.x - r.left, cursor_.y - r.top}, cursor_};
    if (kind == MouseEvent::Kind::ButtonDown) {
        Rect underRect;
        GetWindowRect(under, underRect);
        // Clicks are logged against the window under the cursor, with its own offset, whichever
        // window handles them.
        clicks_.push_back(DeliveredClick{under, cursor_, Point{cursor_.x - underRect.left, cursor_.y - underRect.top},
                                         button});
    }
    if (Window* w = Get(target)) {
        // The handler is copied, so the call holds its own copy even if the window's entry changes
        // during it.
        const auto handler = w->desc.onMouse;
        handler(event);
    }
}

void VirtualDesktop::SendMouse(const MouseInput& mi) {
    // The move is handled before the buttons, so one record carrying both clicks at the new
    // position.
    if (mi.flags & win::kMouseEventMove) {
        if (mi.flags & win::kMouseEventAbsolute) {
            // Normalised 0..65535 spans the primary screen corner to corner,
            // or with the virtual-desk flag the box around every monitor;
            // values beyond the scale stop at its edge.
            const Rect span = (mi.flags & win::kMouseEventVirtualDesk) ? VirtualScreen() : monitors_.front();
            const int dx = std::clamp(mi.dx, 0, 65535), dy = std::clamp(mi.dy, 0, 65535);
            // Scaled to the last pixel rather than the width: on a 1920-wide primary, dx 32768
            // gives x 960 and 65535 gives 1919.
            cursor_.x = span.left + static_cast<int>(std::lround(dx * (span.Width() - 1) / 65535.0));
            cursor_.y = span.top + static_cast<int>(std::lround(dy * (span.Height() - 1) / 65535.0));
        } else {
            cursor_.x += mi.dx;
            cursor_.y += mi.dy;
        }
        // Relative moves may leave every monitor, so the cursor is pulled back onto the nearest
        // one.
        cursor_ = OnAMonitor(cursor_);
        Deliver(MouseEvent::Kind::Move, 0);
    }
    struct ButtonFlag {
        std::uint32_t flag;
        int vk;
        bool down;
    };
    static constexpr ButtonFlag kButtons[] = {
        {win::kMouseEventLeftDown, win::kVkLButton, true},
        {win::kMouseEventLeftUp, win::kVkLButton, false},
        {win::kMouseEventRightDown, win::kVkRButton, true},
        {win::kMouseEventRightUp, win::kVkRButton, false},
        {win::kMouseEventMiddleDown, win::kVkMButton, true},
        {win::kMouseEventMiddleUp, win::kVkMButton, false},
    };
    // Flags are handled in table order, so a record with a button's down and up flags presses it
    // and then releases it.
    for (const ButtonFlag& b : kButtons) {
        if (!(mi.flags & b.flag)) continue;
        if (b.down) {
            // Key state follows the physical button, before any swap.
            syntheticDown_.insert(b.vk);
        } else {
            syntheticDown_.erase(b.vk);
        }
        // Synthetic input is physical: with swapped buttons the left one is secondary.
        int logical = b.vk == win::kVkLButton ? 0 : b.vk == win::kVkRButton ? 1 : 2;
        if (swapButtons_ && logical < 2) logical = 1 - logical;
        Deliver(b.down ? MouseEvent::Kind::ButtonDown : MouseEvent::Kind::ButtonUp, logical);
    }
}

void VirtualDesktop::SendKey(const KeyboardInput& ki) {
    const bool down = !(ki.flags & win::kKeyEventKeyUp);
    if (down) {
        syntheticDown_.insert(ki.vk);
    } else {
        syntheticDown_.erase(ki.vk);
    }
    // Key events go only to the foreground window. With no foreground window, or no key handler,
    // only the key state changes.
    Window* w = Get(foreground_);
    if (w && w->desc.onKey) {
        const auto handler = w->desc.onKey;
        handler(KeyEvent{ki.vk, down});
    }
}

unsigned VirtualDesktop::SendInput(const InputRecord* inputs, std::size_t count) {
    // Records of other types are skipped but still counted, so the answer is always the count
    // given, as if every record were inserted.
    if (!inputs) return 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (inputs[i].type == win::kInputMouse) {
            SendMouse(inputs[i].mi);
        } else if (inputs[i].type == win::kInputKeyboard) {
            SendKey(inputs[i].ki);
        }
    }
    return static_cast<unsigned>(count);
}

// Tracks buttons or keys held by the simulated user, kept apart from synthetic ones so that a
// synthetic release does not let go of them.
void VirtualDesktop::SetUserButton(int vk, bool down) {
    if (down) {
        userDown_.insert(vk);
    } else {
        userDown_.erase(vk);
    }
}

short VirtualDesktop::GetAsyncKeyState(int vk) {
    const bool down = syntheticDown_.count(vk) || userDown_.count(vk);
    // Only the high bit is set while down; the low bit Windows uses for a press since the last
    // call is never set.
    return down ? static_cast<short>(0x8000) : 0;
}

bool VirtualDesktop::GetCursorPos(Point& point) {
    point = cursor_;
    return true;
}

bool VirtualDesktop::SetCursorPos(int x, int y) {
    // Clamped onto a monitor and reported as a move, as a synthetic move would be.
    cursor_ = OnAMonitor(Point{x, y});
    Deliver(MouseEvent::Kind::Move, 0);
    return true;
}

int VirtualDesktop::GetSystemMetrics(int index) {
    switch (index) {
        // The screen size is the primary monitor's from the constructor. The virtual-screen values
        // follow the box around every monitor, and other indices give 0.
        case win::kSmCxScreen:
            return width_;
        case win::kSmCyScreen:
            return height_;
        case win::kSmSwapButton:
            return swapButtons_ ? 1 : 0;
        case win::kSmXVirtualScreen:
            return VirtualScreen().left;
        case win::kSmYVirtualScreen:
            return VirtualScreen().top;
        case win::kSmCxVirtualScreen:
            return VirtualScreen().Width();
        case win::kSmCyVirtualScreen:
            return VirtualScreen().Height();
        case win::kSmCMonitors:
            return static_cast<int>(monitors_.size());
        default:
            return 0;
    }
}
