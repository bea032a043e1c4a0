#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/InputDevice.h"
#include "platform/ScreenCapture.h"
#include "platform/WindowManager.h"

// What a virtual window receives from the mouse. Points are relative to the
// top-left corner of the window rectangle (frame included).
struct MouseEvent {
    enum class Kind { Move, ButtonDown, ButtonUp };
    Kind kind = Kind::Move;
    int button = 0;  // logical: 0 primary, 1 secondary, 2 middle
    Point window;
    Point screen;
};

struct KeyEvent {
    int vk = 0;
    bool down = true;
};

// What the virtual desktop makes a window of: its title, class, styles and
// place, and how it paints and answers input.
struct WindowToCreate {
    std::string title;
    std::string className;
    std::uint32_t style = win::kWsVisible | win::kWsOverlappedWindow;
    std::uint32_t exStyle = 0;
    // Screen rectangle of a top-level window; a child's is relative to its
    // parent's window rectangle.
    Rect rect;
    WindowHandle parent = 0;
    // Paints the whole window into a canvas of its size (24-bit, white).
    std::function<void(DibImage& canvas)> paint;
    std::function<void(const MouseEvent&)> onMouse;
    std::function<void(const KeyEvent&)> onKey;
    // The resolution of the monitor the window is on, as its program sees it.
    unsigned dpi = kDefaultDpi;
};

// A frame drawn by the debug aid of ScreenCapture.
struct DrawnFrame {
    WindowHandle window;
    int x1, y1, x2, y2;
    ColorRef pen;
};

// A button press as the desktop saw it.
struct DeliveredClick {
    WindowHandle window;  // under the pointer; the desktop window when none
    Point screen;
    Point windowPoint;
    int button;  // logical, as in MouseEvent
};

// A desktop of windows that behaves like Windows where the program relies on
// it: Z order, composed captures, input to the window under the pointer and
// keys to the foreground window.
class VirtualDesktop : public WindowManager, public ScreenCapture, public InputDevice {
public:
    static constexpr ColorRef kBackground = Rgb(0, 128, 128);

    explicit VirtualDesktop(int width = 1280, int height = 1024);

    // Desktop management, for tests and the practice table.
    WindowHandle CreateWindow(const WindowToCreate& desc);
    bool DestroyWindow(WindowHandle window);
    bool MoveWindow(WindowHandle window, const Rect& rect);
    bool SetWindowText(WindowHandle window, const std::string& title);
    // The user's own hand on the mouse: a physical button held or let go.
    void SetUserButton(int vk, bool down);
    void SetSwapButtons(bool swapped) { swapButtons_ = swapped; }
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    // Monitors beside the primary one (which starts at 0, 0): their desktop
    // rectangles, negative to the left of or above the primary. Removing one
    // is unplugging it: the pointer moves onto a monitor that is left.
    void AddMonitor(const Rect& rect);
    void RemoveMonitor(const Rect& rect);
    const std::vector<Rect>& Monitors() const { return monitors_; }
    // The box around every monitor.
    Rect VirtualScreen() const;
    const std::vector<DeliveredClick>& Clicks() const { return clicks_; }
    const std::vector<DrawnFrame>& Frames() const { return frames_; }

    // WindowManager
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
    WindowHandle GetDesktopWindow() override { return kDesktop; }
    WindowHandle GetForegroundWindow() override { return foreground_; }
    bool SetForegroundWindow(WindowHandle window) override;
    WindowHandle WindowFromPoint(Point point) override;
    WindowHandle FindWindowA(const char* className, const char* title) override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
    bool ShowWindow(WindowHandle window, int command) override;
    unsigned GetDpiForWindow(WindowHandle window) override;
    // The window moved to a monitor of another resolution.
    void SetWindowDpi(WindowHandle window, unsigned dpi);

    // ScreenCapture
    bool CaptureScreen(const Rect& rect, DibImage& image) override;
    void DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2, ColorRef pen) override;

    // InputDevice
    unsigned SendInput(const InputRecord* inputs, std::size_t count) override;
    short GetAsyncKeyState(int vk) override;
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(int x, int y) override;
    int GetSystemMetrics(int index) override;

private:
    static constexpr WindowHandle kDesktop = 0x10010;

    struct Window {
        WindowToCreate desc;
        bool visible = true;
        bool minimised = false;
        std::vector<WindowHandle> children;  // front first
    };

    Window* Get(WindowHandle window);
    Rect ScreenRect(WindowHandle window);
    bool Shows(WindowHandle window);
    void PlaceInZOrder(WindowHandle window, WindowHandle insertAfter);
    void RemoveFromParent(WindowHandle window);
    void CollectChildren(WindowHandle parent, std::vector<WindowHandle>& out);
    WindowHandle DeepestChildAt(WindowHandle window, Point point);
    bool RenderWindow(WindowHandle window, DibImage& canvas);
    void SendMouse(const MouseInput& mi);
    void SendKey(const KeyboardInput& ki);
    void Deliver(MouseEvent::Kind kind, int button);
    // The nearest point that lies on a monitor, as Windows keeps the pointer.
    Point OnAMonitor(Point p) const;

    int width_;
    int height_;
    std::vector<Rect> monitors_;  // the primary first
    WindowHandle nextHandle_ = kDesktop + 4;
    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> zOrder_;  // top-level windows, front first
    WindowHandle foreground_ = 0;
    Point cursor_;
    bool swapButtons_ = false;
    std::set<int> syntheticDown_;
    std::set<int> userDown_;
    std::vector<DeliveredClick> clicks_;
    std::vector<DrawnFrame> frames_;
};
