/*
 * Tests an in-memory desktop that answers Windows-style window calls: z-order with a topmost band,
 * window state, DPI, child windows and hit-testing, screen captures built from each window's paint
 * callback, SendInput routed to onMouse and onKey handlers, and monitors beside the primary.
 * Filled builds a window description whose paint fills the window with one colour. PixelAt
 * captures a 1x1 rectangle. AbsoluteMove turns a pixel into SendInput's absolute units.
 */
#include "platform/virtual/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "image/Raster.h"

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kGreen = Rgb(0, 255, 0);

WindowToCreate Filled(const char* title, Rect rect, ColorRef colour) {
    WindowToCreate desc;
    desc.title = title;
    desc.className = "TestWindow";
    desc.rect = rect;
    desc.paint = [colour](DibImage& canvas) { RasterFill(canvas, 0, 0, canvas.Width(), canvas.Height(), colour); };
    return desc;
}

ColorRef PixelAt(VirtualDesktop& desktop, int x, int y) {
    DibImage image;
    EXPECT_TRUE(desktop.CaptureScreen(Rect{x, y, x + 1, y + 1}, image));
    return RasterGet(image, 0, 0);
}

// The pointer move the mouse actions send: SendInput's 0..65535 scale.
InputRecord AbsoluteMove(VirtualDesktop& desktop, int x, int y) {
    // The divisor is the width minus one, so the last column maps to 65535. On a 1280-wide screen,
    // w is 1279 and x = 1279 gives 65535. The cast truncates, and AbsoluteMovesReachEveryPixel
    // checks that every column still comes back exactly.
    const double w = desktop.GetSystemMetrics(win::kSmCxScreen) - 1;
    const double h = desktop.GetSystemMetrics(win::kSmCyScreen) - 1;
    return InputRecord::Mouse(win::kMouseEventMove | win::kMouseEventAbsolute,
                              static_cast<int>(x * (65535.0 / w)), static_cast<int>(y * (65535.0 / h)));
}

TEST(VirtualDesktop, ZOrderForegroundAndTopmostBand) {
    VirtualDesktop desktop;
    const WindowHandle a = desktop.CreateWindow(Filled("A", {0, 0, 10, 10}, kRed));
    const WindowHandle b = desktop.CreateWindow(Filled("B", {0, 0, 10, 10}, kBlue));
    // A new window goes on top, so b, created last, comes before a.
    EXPECT_EQ(desktop.EnumWindows(), (std::vector<WindowHandle>{b, a}));
    WindowToCreate topmost = Filled("T", {0, 0, 10, 10}, kGreen);
    topmost.exStyle = win::kWsExTopmost;
    const WindowHandle t = desktop.CreateWindow(topmost);
    EXPECT_TRUE(desktop.SetForegroundWindow(a));
    EXPECT_EQ(desktop.GetForegroundWindow(), a);
    // The topmost window stays above a, even though a was brought to the foreground after it.
    EXPECT_EQ(desktop.EnumWindows(), (std::vector<WindowHandle>{t, a, b}));
    // HWND_TOPMOST moves b into the topmost band, above t.
    desktop.SetWindowPos(b, win::kHwndTopmost, 0, 0, 0, 0, win::kSwpNoMove | win::kSwpNoSize);
    EXPECT_EQ(desktop.EnumWindows(), (std::vector<WindowHandle>{b, t, a}));
    desktop.SetWindowPos(b, win::kHwndNoTopmost, 0, 0, 0, 0, win::kSwpNoMove | win::kSwpNoSize);
    // Leaving the topmost band puts b at the top of the normal windows, below t.
    EXPECT_EQ(desktop.EnumWindows(), (std::vector<WindowHandle>{t, b, a}));
    EXPECT_EQ(desktop.FindWindowA("TestWindow", "A"), a);
    EXPECT_EQ(desktop.FindWindowA(nullptr, "nope"), 0u);
}

TEST(VirtualDesktop, WindowStateAsWindowsReportsIt) {
    VirtualDesktop desktop;
    const WindowHandle w = desktop.CreateWindow(Filled("Game", {100, 50, 600, 450}, kRed));
    Rect r;
    ASSERT_TRUE(desktop.GetWindowRect(w, r));
    EXPECT_EQ(r, (Rect{100, 50, 600, 450}));
    EXPECT_EQ(desktop.GetWindowTextA(w), "Game");
    EXPECT_TRUE(desktop.GetWindowLongA(w, win::kGwlStyle) & win::kWsVisible);
    desktop.ShowWindow(w, win::kSwMinimize);
    EXPECT_TRUE(desktop.IsIconic(w));
    EXPECT_TRUE(desktop.GetWindowLongA(w, win::kGwlStyle) & win::kWsMinimize);
    desktop.GetWindowRect(w, r);
    // A minimized window reports a left edge of -32000, as Windows does for iconic windows.
    // Restoring brings back the original rectangle.
    EXPECT_EQ(r.left, -32000);
    desktop.ShowWindow(w, win::kSwRestore);
    desktop.GetWindowRect(w, r);
    EXPECT_EQ(r, (Rect{100, 50, 600, 450}));
    desktop.ShowWindow(w, win::kSwHide);
    EXPECT_FALSE(desktop.IsWindowVisible(w));
    EXPECT_TRUE(desktop.DestroyWindow(w));
    EXPECT_FALSE(desktop.IsWindow(w));
    // Once a window is destroyed, its handle is no longer valid and calls on it fail.
    EXPECT_FALSE(desktop.GetWindowRect(w, r));
}

// A window's resolution follows its monitor, and reads as the percentage
// Windows shows for it.
TEST(VirtualDesktop, AWindowsResolutionAndItsScale) {
    VirtualDesktop desktop;
    const WindowHandle w = desktop.CreateWindow(Filled("Game", {100, 50, 600, 450}, kRed));
    EXPECT_EQ(desktop.GetDpiForWindow(w), kDefaultDpi);
    desktop.SetWindowDpi(w, 168);
    EXPECT_EQ(desktop.GetDpiForWindow(w), 168u);
    // An unknown handle gets the default DPI instead of an error.
    EXPECT_EQ(desktop.GetDpiForWindow(0xBAD), kDefaultDpi);
    // The percentage is dpi / 96 * 100. For example, 168 / 96 = 1.75, which gives 175.
    const std::pair<unsigned, int> scales[] = {{96, 100}, {120, 125}, {144, 150}, {168, 175}, {192, 200}};
    for (const auto& [dpi, percent] : scales) EXPECT_EQ(ScalePercentOf(dpi), percent) << dpi;
}

TEST(VirtualDesktop, ChildWindowsAndWindowFromPoint) {
    VirtualDesktop desktop;
    const WindowHandle top = desktop.CreateWindow(Filled("Browser", {100, 100, 500, 400}, kRed));
    WindowToCreate childSpec = Filled("Page", {10, 20, 110, 120}, kBlue);
    childSpec.parent = top;
    const WindowHandle child = desktop.CreateWindow(childSpec);
    WindowToCreate grandSpec = Filled("Inner", {5, 5, 15, 15}, kGreen);
    grandSpec.parent = child;
    const WindowHandle grand = desktop.CreateWindow(grandSpec);

    // Both the child and the grandchild are listed, while EnumWindows below lists only the
    // top-level window.
    EXPECT_EQ(desktop.EnumChildWindows(top), (std::vector<WindowHandle>{child, grand}));
    EXPECT_EQ(desktop.EnumWindows(), (std::vector<WindowHandle>{top}));
    Rect r;
    desktop.GetWindowRect(grand, r);
    // Child rectangles are relative to the parent. The grandchild's 5,5 inside the child at 10,20
    // inside top at 100,100 gives 115,125.
    EXPECT_EQ(r, (Rect{115, 125, 125, 135}));
    EXPECT_EQ(desktop.WindowFromPoint({120, 130}), grand);
    EXPECT_EQ(desktop.WindowFromPoint({112, 122}), child);
    EXPECT_EQ(desktop.WindowFromPoint({400, 300}), top);
    // A point covered by no window returns the desktop window.
    EXPECT_EQ(desktop.WindowFromPoint({5, 5}), desktop.GetDesktopWindow());
    EXPECT_EQ(desktop.GetAncestor(grand, win::kGaRoot), top);
    EXPECT_EQ(desktop.GetParent(grand), child);
    EXPECT_TRUE(desktop.GetWindowLongA(child, win::kGwlStyle) & win::kWsChild);
    desktop.ShowWindow(child, win::kSwHide);
    // Hiding the child hides the grandchild too, both for hit-testing and for IsWindowVisible.
    EXPECT_EQ(desktop.WindowFromPoint({120, 130}), top);
    EXPECT_FALSE(desktop.IsWindowVisible(grand));
    desktop.DestroyWindow(top);
    EXPECT_FALSE(desktop.IsWindow(grand));
}

TEST(VirtualDesktop, CapturesComposeOverlappingWindows) {
    VirtualDesktop desktop(400, 300);
    const WindowHandle a = desktop.CreateWindow(Filled("A", {0, 0, 100, 100}, kRed));
    desktop.CreateWindow(Filled("B", {50, 50, 150, 150}, kBlue));
    // Where the windows overlap, B, created later and so on top, shows.
    EXPECT_EQ(PixelAt(desktop, 75, 75), kBlue);
    EXPECT_EQ(PixelAt(desktop, 25, 25), kRed);
    EXPECT_EQ(PixelAt(desktop, 200, 200), VirtualDesktop::kBackground);
    desktop.SetForegroundWindow(a);
    // Bringing a to the foreground raises it above B.
    EXPECT_EQ(PixelAt(desktop, 75, 75), kRed);
    desktop.ShowWindow(a, win::kSwMinimize);
    // A minimized window is not drawn, so the background shows through.
    EXPECT_EQ(PixelAt(desktop, 25, 25), VirtualDesktop::kBackground);

    DibImage edge;
    // The capture rectangle runs past the 400x300 screen. Pixels inside the screen show the
    // background, and pixels beyond it read 0.
    ASSERT_TRUE(desktop.CaptureScreen(Rect{390, 290, 410, 310}, edge));
    EXPECT_EQ(RasterGet(edge, 0, 0), VirtualDesktop::kBackground);
    EXPECT_EQ(RasterGet(edge, 15, 15), 0u);  // beyond the screen
    // A rectangle of zero width makes the capture fail.
    EXPECT_FALSE(desktop.CaptureScreen(Rect{5, 5, 5, 9}, edge));
}

TEST(VirtualDesktop, PaintCallbackDrawsInWindowCoordinates) {
    VirtualDesktop desktop(400, 300);
    WindowToCreate desc = Filled("A", {30, 40, 130, 140}, kRed);
    desc.paint = [](DibImage& canvas) { RasterPut(canvas, 3, 4, kGreen); };
    desktop.CreateWindow(desc);
    // The canvas origin is the window's top-left corner, so canvas (3, 4) lands on screen (30 + 3,
    // 40 + 4).
    EXPECT_EQ(PixelAt(desktop, 33, 44), kGreen);
    // This paint replaces Filled's fill, so the neighbouring pixel keeps the canvas's white.
    EXPECT_EQ(PixelAt(desktop, 34, 44), Rgb(255, 255, 255));
}

TEST(VirtualDesktop, AbsoluteMovesReachEveryPixel) {
    VirtualDesktop desktop;
    Point p;
    for (int x = 0; x < desktop.ScreenWidth(); ++x) {
        // y runs x modulo the height, so the same loop also reaches every row.
        const InputRecord move = AbsoluteMove(desktop, x, x % desktop.ScreenHeight());
        desktop.SendInput(&move, 1);
        desktop.GetCursorPos(p);
        ASSERT_EQ(p, (Point{x, x % desktop.ScreenHeight()}));
    }
}

// A monitor left of the primary and reaching above it: the box around both,
// the pointer kept on a monitor, absolute moves over the primary alone or
// (with the virtual-desk flag) over the box, black where no monitor is.
TEST(VirtualDesktop, MonitorsBesideThePrimary) {
    VirtualDesktop desktop(1280, 1024);
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmCMonitors), 1);
    desktop.AddMonitor(Rect{-1600, -176, 0, 1024});
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmCMonitors), 2);
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmXVirtualScreen), -1600);
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmYVirtualScreen), -176);
    // The box around both monitors runs from x -1600 to 1280, a width of 2880, and from y -176 to
    // 1024, a height of 1200.
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmCxVirtualScreen), 2880);
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmCyVirtualScreen), 1200);
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmCxScreen), 1280);  // the primary's
    Point p;
    desktop.SetCursorPos(-1000, -100);
    desktop.GetCursorPos(p);
    EXPECT_EQ(p, (Point{-1000, -100}));
    desktop.SetCursorPos(500, -100);  // above the primary: no monitor there
    desktop.GetCursorPos(p);
    // A point above the primary lies on no monitor, so y is clamped to 0.
    EXPECT_EQ(p, (Point{500, 0}));
    const auto move = [&](std::uint32_t flags, int dx, int dy) {
        const InputRecord r = InputRecord::Mouse(win::kMouseEventMove | win::kMouseEventAbsolute | flags, dx, dy);
        desktop.SendInput(&r, 1);
        desktop.GetCursorPos(p);
        return p;
    };
    // Without the virtual-desk flag, absolute units map onto the primary alone, so 0,0 is the
    // primary's corner.
    EXPECT_EQ(move(0, 0, 0), (Point{0, 0}));
    EXPECT_EQ(move(win::kMouseEventVirtualDesk, 0, 0), (Point{-1600, -176}));
    // 65535 maps to the box's last pixel, which is 1280 - 1 and 1024 - 1.
    EXPECT_EQ(move(win::kMouseEventVirtualDesk, 65535, 65535), (Point{1279, 1023}));
    // The negative x is clamped to the primary's edge at 0. The y of 200 maps to 200 * 1023 /
    // 65535, about 3.12, which truncates to 3.
    EXPECT_EQ(move(0, -30000, 200), (Point{0, 3}));  // the primary's scale stops at its edge
    desktop.CreateWindow(Filled("wide", Rect{-200, -150, 200, 50}, kRed));
    EXPECT_EQ(PixelAt(desktop, -10, -10), kRed);
    // The window covers this point, but no monitor does, so the capture reads 0 (black).
    EXPECT_EQ(PixelAt(desktop, 10, -10), 0u);  // above the primary
    EXPECT_EQ(PixelAt(desktop, 10, 10), kRed);
    // Unplugged: the pointer comes back onto the primary.
    desktop.SetCursorPos(-1000, 500);
    desktop.RemoveMonitor(Rect{-1600, -176, 0, 1024});
    desktop.GetCursorPos(p);
    // Removing the monitor moves the pointer to the primary's nearest x, 0, and keeps y at 500.
    EXPECT_EQ(p, (Point{0, 500}));
    EXPECT_EQ(PixelAt(desktop, -10, 10), 0u);
}

TEST(VirtualDesktop, ClicksGoToTheWindowUnderThePointer) {
    VirtualDesktop desktop;
    std::vector<MouseEvent> seenA, seenB;
    WindowToCreate a = Filled("A", {100, 100, 300, 300}, kRed);
    a.onMouse = [&](const MouseEvent& e) { seenA.push_back(e); };
    WindowToCreate b = Filled("B", {200, 200, 400, 400}, kBlue);
    b.onMouse = [&](const MouseEvent& e) { seenB.push_back(e); };
    desktop.CreateWindow(a);
    desktop.CreateWindow(b);

    const InputRecord clickOnA[] = {AbsoluteMove(desktop, 150, 170),
                                    InputRecord::Mouse(win::kMouseEventLeftDown),
                                    InputRecord::Mouse(win::kMouseEventLeftUp)};
    // The move, the press and the release all go to A, which is why A records three events.
    EXPECT_EQ(desktop.SendInput(clickOnA, 3), 3u);
    ASSERT_EQ(seenA.size(), 3u);
    EXPECT_EQ(seenA[1].kind, MouseEvent::Kind::ButtonDown);
    EXPECT_EQ(seenA[1].button, 0);
    // Event positions are window-relative: 150 - 100 and 170 - 100.
    EXPECT_EQ(seenA[1].window, (Point{50, 70}));

    // Where B covers A, B gets the click.
    const InputRecord clickOnOverlap[] = {AbsoluteMove(desktop, 250, 250),
                                          InputRecord::Mouse(win::kMouseEventLeftDown)};
    desktop.SendInput(clickOnOverlap, 2);
    ASSERT_FALSE(seenB.empty());
    // B's origin is 200,200, so the screen point 250,250 is 50,50 inside B.
    EXPECT_EQ(seenB.back().window, (Point{50, 50}));
    // Two presses were sent in total, and Clicks() holds two entries.
    EXPECT_EQ(desktop.Clicks().size(), 2u);
    // The second press was never released, so the left button still reads as held.
    EXPECT_TRUE(desktop.GetAsyncKeyState(win::kVkLButton) & 0x8000);
}

TEST(VirtualDesktop, SwappedButtonsMakeTheLeftButtonSecondary) {
    VirtualDesktop desktop;
    desktop.SetSwapButtons(true);
    EXPECT_EQ(desktop.GetSystemMetrics(win::kSmSwapButton), 1);
    std::vector<int> buttons;
    WindowToCreate desc = Filled("A", {0, 0, 100, 100}, kRed);
    desc.onMouse = [&](const MouseEvent& e) {
        if (e.kind == MouseEvent::Kind::ButtonDown) buttons.push_back(e.button);
    };
    desktop.CreateWindow(desc);
    const InputRecord presses[] = {InputRecord::Mouse(win::kMouseEventLeftDown),
                                   InputRecord::Mouse(win::kMouseEventRightDown)};
    desktop.SendInput(presses, 2);
    // With the buttons swapped, a left press reports button 1 and a right press reports button 0.
    EXPECT_EQ(buttons, (std::vector<int>{1, 0}));
}

TEST(VirtualDesktop, KeysGoToTheForegroundWindowOnly) {
    VirtualDesktop desktop;
    std::vector<KeyEvent> seenA, seenB;
    WindowToCreate a = Filled("A", {0, 0, 100, 100}, kRed);
    a.onKey = [&](const KeyEvent& e) { seenA.push_back(e); };
    WindowToCreate b = Filled("B", {0, 0, 100, 100}, kBlue);
    b.onKey = [&](const KeyEvent& e) { seenB.push_back(e); };
    const WindowHandle wa = desktop.CreateWindow(a);
    desktop.CreateWindow(b);
    desktop.SetForegroundWindow(wa);
    const InputRecord ctrlZero[] = {InputRecord::Key(win::kVkControl, false), InputRecord::Key(win::kVk0, false),
                                    InputRecord::Key(win::kVk0, true), InputRecord::Key(win::kVkControl, true)};
    desktop.SendInput(ctrlZero, 4);
    ASSERT_EQ(seenA.size(), 4u);
    EXPECT_EQ(seenA[1].vk, win::kVk0);
    EXPECT_TRUE(seenA[1].down);
    EXPECT_FALSE(seenA[3].down);
    // Only the foreground window A receives keys. B, which is above A in creation order, receives
    // none.
    EXPECT_TRUE(seenB.empty());
    // Ctrl was released last, so its async state no longer shows it held.
    EXPECT_FALSE(desktop.GetAsyncKeyState(win::kVkControl) & 0x8000);
}

TEST(VirtualDesktop, UserHeldButtonShowsInAsyncKeyState) {
    VirtualDesktop desktop;
    EXPECT_EQ(desktop.GetAsyncKeyState(win::kVkLButton), 0);
    // A button held by the user shows up in GetAsyncKeyState even though no input was sent.
    desktop.SetUserButton(win::kVkLButton, true);
    EXPECT_TRUE(desktop.GetAsyncKeyState(win::kVkLButton) & 0x8000);
    desktop.SetUserButton(win::kVkLButton, false);
    EXPECT_EQ(desktop.GetAsyncKeyState(win::kVkLButton), 0);
}

TEST(VirtualDesktop, AWindowClosingInItsOwnClickHandlerIsSafe) {
    VirtualDesktop desktop;
    WindowHandle w = 0;
    WindowToCreate desc = Filled("A", {0, 0, 100, 100}, kRed);
    desc.onMouse = [&](const MouseEvent& e) {
        if (e.kind == MouseEvent::Kind::ButtonDown) desktop.DestroyWindow(w);
    };
    w = desktop.CreateWindow(desc);
    const InputRecord clicks[] = {InputRecord::Mouse(win::kMouseEventLeftDown),
                                  InputRecord::Mouse(win::kMouseEventLeftUp)};
    // The window is destroyed in its own press handler, yet both records count as sent and the
    // release is still processed.
    EXPECT_EQ(desktop.SendInput(clicks, 2), 2u);
    EXPECT_FALSE(desktop.IsWindow(w));
}

}  // namespace
