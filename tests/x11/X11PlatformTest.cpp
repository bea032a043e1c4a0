// The X11 backend against the X server of the test run (skipped without
// one). The window manager's lists are set here as a manager sets them.
#include "platform/x11/X11Platform.h"

#include <gtest/gtest.h>

#include <thread>

#include "image/Raster.h"

// Last: Xlib's macros would spoil the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class X11PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x_.Ok()) GTEST_SKIP() << "no X display";
        display_ = x_.connection.Get();
    }
    void TearDown() override {
        if (!display_) return;
        for (Window w : windows_) XDestroyWindow(display_, w);
        XDeleteProperty(display_, x_.connection.Root(), x_.connection.Intern("_NET_CLIENT_LIST_STACKING"));
        XDeleteProperty(display_, x_.connection.Root(), x_.connection.Intern("_NET_CLIENT_LIST"));
        XSync(display_, False);
    }

    // A mapped window filled with `colour`, with a title and a WM_CLASS.
    Window Open(int x, int y, int width, int height, unsigned long colour, const char* title, const char* className) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;  // placed where asked: there is no manager
        attributes.background_pixel = colour;
        const Window w = XCreateWindow(display_, x_.connection.Root(), x, y, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
        XStoreName(display_, w, title);
        XClassHint hint{const_cast<char*>("name"), const_cast<char*>(className)};
        XSetClassHint(display_, w, &hint);
        XMapWindow(display_, w);
        XClearWindow(display_, w);
        windows_.push_back(w);
        return w;
    }
    // The manager's lists, bottom to top.
    void List(std::vector<Window> stacking) {
        for (const char* name : {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST"}) {
            XChangeProperty(display_, x_.connection.Root(), x_.connection.Intern(name), XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(stacking.data()), static_cast<int>(stacking.size()));
        }
        XSync(display_, False);
    }

    X11Platform x_;
    Display* display_ = nullptr;
    std::vector<Window> windows_;
};

TEST_F(X11PlatformTest, WindowsComeFromTheManagersListTopmostFirst) {
    EXPECT_TRUE(x_.windows.EnumWindows().empty());  // no manager, no list
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    const Window editor = Open(100, 50, 200, 100, 0x0000FF, "notes", "Gedit");
    List({browser, editor});
    EXPECT_EQ(x_.windows.EnumWindows(), (std::vector<WindowHandle>{editor, browser}));
    EXPECT_EQ(x_.windows.GetWindowTextA(browser), "Bridge - Pogo Games - Chromium");
    EXPECT_EQ(x_.windows.GetClassNameA(browser), "Chromium");
    EXPECT_TRUE(x_.windows.IsBrowserWindow(browser));
    EXPECT_EQ(x_.windows.GetClassNameA(editor), "Gedit");
    EXPECT_FALSE(x_.windows.IsBrowserWindow(editor));
    Rect r;
    ASSERT_TRUE(x_.windows.GetWindowRect(browser, r));
    EXPECT_EQ(r, (Rect{10, 20, 310, 220}));
    // A frame the manager reports belongs to the window's rectangle.
    const long extents[4] = {2, 3, 20, 4};  // left, right, top, bottom
    XChangeProperty(display_, browser, x_.connection.Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
    XSync(display_, False);
    ASSERT_TRUE(x_.windows.GetWindowRect(browser, r));
    EXPECT_EQ(r, (Rect{8, 0, 313, 224}));
    EXPECT_TRUE(x_.windows.IsWindowVisible(browser));
    EXPECT_FALSE(x_.windows.IsIconic(browser));
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{150, 60}), editor);
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{20, 30}), browser);
    EXPECT_EQ(x_.windows.FindWindowA("Chromium", nullptr), browser);
    XUnmapWindow(display_, editor);
    XSync(display_, False);
    EXPECT_FALSE(x_.windows.IsWindowVisible(editor));
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{150, 60}), browser);
}

TEST_F(X11PlatformTest, TheScreenIsReadAsShownAndBlackOffIt) {
    Open(40, 30, 20, 10, 0xFF8000, "orange", "Test");
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    DibImage shot;
    ASSERT_TRUE(x_.screen.CaptureScreen(Rect{35, 25, 65, 45}, shot));
    EXPECT_EQ(shot.Width(), 30);
    EXPECT_EQ(RasterGet(shot, 5, 5), Rgb(255, 128, 0));
    EXPECT_EQ(RasterGet(shot, 24, 14), Rgb(255, 128, 0));
    ASSERT_TRUE(x_.screen.CaptureScreen(Rect{-10, -10, 10, 10}, shot));
    EXPECT_EQ(RasterGet(shot, 0, 0), Rgb(0, 0, 0));
}

TEST_F(X11PlatformTest, ThePointerMovesWhereSendInputPutsIt) {
    const int w = x_.input.GetSystemMetrics(win::kSmCxScreen), h = x_.input.GetSystemMetrics(win::kSmCyScreen);
    ASSERT_GT(w, 0);
    const InputRecord move = InputRecord::Mouse(win::kMouseEventMove | win::kMouseEventAbsolute, 65536 * 200 / w, 65536 * 100 / h);
    EXPECT_EQ(x_.input.SendInput(&move, 1), 1u);
    XSync(display_, False);
    Point p;
    ASSERT_TRUE(x_.input.GetCursorPos(p));
    EXPECT_EQ(p, (Point{200, 100}));
    const InputRecord down = InputRecord::Mouse(win::kMouseEventLeftDown);
    x_.input.SendInput(&down, 1);
    XSync(display_, False);
    EXPECT_LT(x_.input.GetAsyncKeyState(win::kVkLButton), 0);
    const InputRecord up = InputRecord::Mouse(win::kMouseEventLeftUp);
    x_.input.SendInput(&up, 1);
    XSync(display_, False);
    EXPECT_EQ(x_.input.GetAsyncKeyState(win::kVkLButton), 0);
    EXPECT_EQ(x_.input.GetSystemMetrics(win::kSmSwapButton), 0);
}

}  // namespace
