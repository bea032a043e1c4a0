// The X11 backend against the X server of the test run (skipped without
// one). The window manager's lists are set here as a manager sets them.
#include "platform/x11/X11Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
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
        // A skipped test leaves display_ null, which TearDown checks for.
        if (!x_.Ok()) GTEST_SKIP() << "no X display";
        display_ = x_.connection.Get();
    }
    void TearDown() override {
        if (!display_) return;
        // Destroys this test's windows and deletes both list properties, so the next test starts
        // with no manager list, which the empty-list check relies on.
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
        // Only the class part of the hint is checked, through GetClassNameA.
        XClassHint hint{const_cast<char*>("name"), const_cast<char*>(className)};
        XSetClassHint(display_, w, &hint);
        XMapWindow(display_, w);
        // Paints the background so a capture can see the colour.
        XClearWindow(display_, w);
        windows_.push_back(w);
        return w;
    }
    // The manager's lists, bottom to top.
    void List(std::vector<Window> stacking) {
        // Both lists get the same order. Xlib takes format-32 data as an array of long-sized
        // items, and Window is that size.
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
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    const Window editor = Open(100, 50, 200, 100, 0x0000FF, "notes", "Gedit");
    // Neither list property is set yet, so enumeration finds no windows.
    EXPECT_TRUE(x_.windows.EnumWindows().empty());  // no manager, no list
    List({browser, editor});
    // The lists run bottom to top and enumeration runs top to bottom: list {browser, editor} gives
    // {editor, browser}.
    EXPECT_EQ(x_.windows.EnumWindows(), (std::vector<WindowHandle>{editor, browser}));
    List({editor, browser});
    EXPECT_EQ(x_.windows.EnumWindows(), (std::vector<WindowHandle>{browser, editor}));
}

TEST_F(X11PlatformTest, TitleAndClassTellABrowserWindow) {
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    const Window editor = Open(100, 50, 200, 100, 0x0000FF, "notes", "Gedit");
    List({browser, editor});
    EXPECT_EQ(x_.windows.GetWindowTextA(browser), "Bridge - Pogo Games - Chromium");
    EXPECT_EQ(x_.windows.GetClassNameA(browser), "Chromium");
    EXPECT_TRUE(x_.windows.IsBrowserWindow(browser));
    EXPECT_EQ(x_.windows.GetClassNameA(editor), "Gedit");
    EXPECT_FALSE(x_.windows.IsBrowserWindow(editor));
    EXPECT_EQ(x_.windows.FindWindowA("Chromium", nullptr), browser);
    EXPECT_EQ(x_.windows.FindWindowA(nullptr, "notes"), editor);
    // When both class and title are given both must match, and no window has this class together
    // with this title.
    EXPECT_EQ(x_.windows.FindWindowA("Chromium", "notes"), 0u);
}

TEST_F(X11PlatformTest, AWindowsRectangleHoldsTheFrameTheManagerReports) {
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    List({browser});
    Rect r;
    ASSERT_TRUE(x_.windows.GetWindowRect(browser, r));
    EXPECT_EQ(r, (Rect{10, 20, 310, 220}));
    const long extents[4] = {2, 3, 20, 4};  // left, right, top, bottom
    XChangeProperty(display_, browser, x_.connection.Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
    XSync(display_, False);
    ASSERT_TRUE(x_.windows.GetWindowRect(browser, r));
    // The extents widen the 10,20,310,220 frame. Left is 10 - 2 = 8, top 20 - 20 = 0, right 310 +
    // 3 = 313 and bottom 220 + 4 = 224.
    EXPECT_EQ(r, (Rect{8, 0, 313, 224}));
}

TEST_F(X11PlatformTest, APointBelongsToTheTopmostShownWindowUnderIt) {
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    const Window editor = Open(100, 50, 200, 100, 0x0000FF, "notes", "Gedit");
    List({browser, editor});
    // (150, 60) lies inside both windows and editor is later in the list, so it is on top. (20,
    // 30) lies only in browser, and (900, 900) lies in neither window, which gives the desktop
    // window.
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{150, 60}), editor);
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{20, 30}), browser);
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{900, 900}), x_.windows.GetDesktopWindow());
    XUnmapWindow(display_, editor);
    XSync(display_, False);
    // Once the editor is unmapped, the browser below it owns the point.
    EXPECT_EQ(x_.windows.WindowFromPoint(Point{150, 60}), browser);
}

TEST_F(X11PlatformTest, AWindowIsMovedAndSizedOnlyWhenItIsTheManagers) {
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    const Window stray = Open(400, 400, 50, 50, 0xFF0000, "stray", "Test");
    List({browser});
    Rect r;
    EXPECT_TRUE(x_.windows.SetWindowPos(browser, 0, 40, 60, 0, 0, win::kSwpNoSize | win::kSwpNoZOrder));
    XSync(display_, False);
    ASSERT_TRUE(x_.windows.GetWindowRect(browser, r));
    EXPECT_EQ(r, (Rect{40, 60, 340, 260}));
    EXPECT_TRUE(x_.windows.SetWindowPos(browser, 0, 0, 0, 500, 400, win::kSwpNoMove | win::kSwpNoZOrder));
    XSync(display_, False);
    ASSERT_TRUE(x_.windows.GetWindowRect(browser, r));
    EXPECT_EQ(r, (Rect{40, 60, 540, 460}));
    // The stray window is not in the manager's list, so the move is refused and it stays at x 400.
    EXPECT_FALSE(x_.windows.SetWindowPos(stray, 0, 0, 0, 0, 0, win::kSwpNoSize | win::kSwpNoZOrder));
    ASSERT_TRUE(x_.windows.GetWindowRect(stray, r));
    EXPECT_EQ(r.left, 400);
}

TEST_F(X11PlatformTest, AWindowIsHiddenShownAndMinimisedAsTheManagerSaysIt) {
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    List({browser});
    EXPECT_TRUE(x_.windows.IsWindowVisible(browser));
    EXPECT_TRUE(x_.windows.ShowWindow(browser, win::kSwHide));
    XSync(display_, False);
    EXPECT_FALSE(x_.windows.IsWindowVisible(browser));
    EXPECT_TRUE(x_.windows.ShowWindow(browser, win::kSwRestore));
    XSync(display_, False);
    EXPECT_TRUE(x_.windows.IsWindowVisible(browser));
    EXPECT_FALSE(x_.windows.IsIconic(browser));
    EXPECT_EQ(x_.windows.GetWindowLongA(browser, win::kGwlStyle) & static_cast<long>(win::kWsMinimize), 0);
    const Atom hidden = x_.connection.Intern("_NET_WM_STATE_HIDDEN");
    // _NET_WM_STATE holding _NET_WM_STATE_HIDDEN is read as minimised, both by IsIconic and by the
    // style bit.
    XChangeProperty(display_, browser, x_.connection.Intern("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hidden), 1);
    XSync(display_, False);
    EXPECT_TRUE(x_.windows.IsIconic(browser));
    EXPECT_NE(x_.windows.GetWindowLongA(browser, win::kGwlStyle) & static_cast<long>(win::kWsMinimize), 0);
}

// A stand-in manager on a connection of its own receives what the backend
// asks of a manager: activation and minimising.
class Manager {
public:
    Manager() : display_(XOpenDisplay(nullptr)) {
        // Selecting SubstructureRedirectMask on the root lets this connection receive the client
        // messages that clients send to the root for a window manager.
        if (display_) XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
        if (display_) XSync(display_, False);
    }
    ~Manager() {
        if (display_) XCloseDisplay(display_);
    }
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;
    bool Ok() const { return display_ != nullptr; }

    // The next client message within two seconds: its type's name, window and first value.
    struct Request {
        std::string type;
        Window window = 0;
        long value = 0;
    };
    std::optional<Request> Next() {
        // Polls every 10 ms for up to 2 seconds and skips every event that is not a client
        // message.
        for (int waited = 0; waited < 2000; waited += 10) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != ClientMessage) continue;
                char* name = XGetAtomName(display_, event.xclient.message_type);
                // A null atom name yields an empty type; the first data long carries the requested
                // state or source.
                Request request{name ? name : "", event.xclient.window, event.xclient.data.l[0]};
                if (name) XFree(name);
                return request;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

private:
    Display* display_;
};

TEST_F(X11PlatformTest, ActivationAndMinimisingAreAskedOfTheManager) {
    const Window browser = Open(10, 20, 300, 200, 0x00FF00, "Bridge - Pogo Games - Chromium", "Chromium");
    List({browser});
    Manager manager;
    ASSERT_TRUE(manager.Ok());
    EXPECT_TRUE(x_.windows.SetForegroundWindow(browser));
    auto request = manager.Next();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->type, "_NET_ACTIVE_WINDOW");
    EXPECT_EQ(request->window, browser);
    EXPECT_TRUE(x_.windows.ShowWindow(browser, win::kSwMinimize));
    request = manager.Next();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->type, "WM_CHANGE_STATE");
    // The minimise request carries the Xutil IconicState value.
    EXPECT_EQ(request->value, IconicState);
    // What the manager then shows as active is the foreground window.
    XChangeProperty(display_, x_.connection.Root(), x_.connection.Intern("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&browser), 1);
    XSync(display_, False);
    EXPECT_EQ(x_.windows.GetForegroundWindow(), browser);
    // Deleted here because TearDown deletes only the two list properties.
    XDeleteProperty(display_, x_.connection.Root(), x_.connection.Intern("_NET_ACTIVE_WINDOW"));
    // A window that is not the manager's is not asked for.
    EXPECT_FALSE(x_.windows.SetForegroundWindow(Open(400, 400, 50, 50, 0xFF0000, "stray", "Test")));
}

TEST_F(X11PlatformTest, TheScreenIsReadAsShownAndBlackOffIt) {
    Open(40, 30, 20, 10, 0xFF8000, "orange", "Test");
    XSync(display_, False);
    DibImage shot;
    // The server paints the new window's background in its own time.
    for (int waited = 0; waited < 2000; waited += 10) {
        ASSERT_TRUE(x_.screen.CaptureScreen(Rect{35, 25, 65, 45}, shot));
        if (RasterGet(shot, 5, 5) == Rgb(255, 128, 0)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(shot.Width(), 30);
    EXPECT_EQ(RasterGet(shot, 5, 5), Rgb(255, 128, 0));
    // The shot starts at (35, 25) and the window at (40, 30) is 20 by 10, so (5, 5) and (24, 14)
    // are its first and last pixels.
    EXPECT_EQ(RasterGet(shot, 24, 14), Rgb(255, 128, 0));
    ASSERT_TRUE(x_.screen.CaptureScreen(Rect{-10, -10, 10, 10}, shot));
    // Shot pixel (0, 0) is screen (-10, -10), off the screen, and reads as black.
    EXPECT_EQ(RasterGet(shot, 0, 0), Rgb(0, 0, 0));
}

TEST_F(X11PlatformTest, ThePointerMovesWhereSendInputPutsIt) {
    const int w = x_.input.GetSystemMetrics(win::kSmCxScreen), h = x_.input.GetSystemMetrics(win::kSmCyScreen);
    ASSERT_GT(w, 0);
    // Integer scaling onto 0..65536. With w = 1024 this is 65536 * 200 / 1024 = 12800, which the
    // test expects the backend to scale back to exactly 200.
    const InputRecord move = InputRecord::Mouse(win::kMouseEventMove | win::kMouseEventAbsolute, 65536 * 200 / w, 65536 * 100 / h);
    EXPECT_EQ(x_.input.SendInput(&move, 1), 1u);
    XSync(display_, False);
    Point p;
    ASSERT_TRUE(x_.input.GetCursorPos(p));
    EXPECT_EQ(p, (Point{200, 100}));
    const InputRecord down = InputRecord::Mouse(win::kMouseEventLeftDown);
    x_.input.SendInput(&down, 1);
    XSync(display_, False);
    // A negative value, with the high bit set, means the button is down.
    EXPECT_LT(x_.input.GetAsyncKeyState(win::kVkLButton), 0);
    const InputRecord up = InputRecord::Mouse(win::kMouseEventLeftUp);
    x_.input.SendInput(&up, 1);
    XSync(display_, False);
    EXPECT_EQ(x_.input.GetAsyncKeyState(win::kVkLButton), 0);
    EXPECT_EQ(x_.input.GetSystemMetrics(win::kSmSwapButton), 0);
}

// Chromium on X takes its scale from Xft.dpi; the reader takes the same.
TEST(XftDpi, ReadFromTheResources) {
    EXPECT_EQ(XftDpi("Xcursor.size:\t24\nXft.dpi:\t144\n"), 144u);
    // A fractional value is cut to its whole part; a value that is not a number, or a missing key,
    // gives kDefaultDpi.
    EXPECT_EQ(XftDpi("Xft.dpi: 120.4\n"), 120u);
    EXPECT_EQ(XftDpi("Xft.antialias:\t1\n"), kDefaultDpi);
    EXPECT_EQ(XftDpi("Xft.dpi:\tlots\n"), kDefaultDpi);
    EXPECT_EQ(XftDpi(""), kDefaultDpi);
}

}  // namespace
