// The Win32 backend against a real window of this test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "image/Raster.h"
#include "platform/win32/Win32Platform.h"

namespace {

// Screen coordinates of the test window. A popup without a border has its client origin at the
// window's origin, so screen point (kLeft + 57, kTop + 33) is client point (57, 33).
constexpr int kLeft = 120, kTop = 90, kWidth = 240, kHeight = 160;
constexpr COLORREF kFill = RGB(30, 140, 200);
// The mark is painted as a strip at client x 10 to 29 and y 20 to 24, on top of kFill.
constexpr COLORREF kMark = RGB(250, 20, 60);

// What the window procedure received. It is global because the procedure is a free function, and
// SetUp resets it so each test sees only its own events.
struct Seen {
    std::vector<POINT> clicks;
    // Virtual-key code, with true for a key going down and false for one coming up.
    std::vector<std::pair<WPARAM, bool>> keys;
};
Seen g_seen;

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            RECT all{0, 0, kWidth, kHeight};
            HBRUSH fill = CreateSolidBrush(kFill);
            FillRect(dc, &all, fill);
            DeleteObject(fill);
            // RECT right and bottom are exclusive, so this fills x 10..29 and y 20..24, the range
            // the capture test checks.
            RECT mark{10, 20, 30, 25};
            HBRUSH markBrush = CreateSolidBrush(kMark);
            FillRect(dc, &mark, markBrush);
            DeleteObject(markBrush);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            // Coordinates go through short so that negative client coordinates keep their sign.
            g_seen.clicks.push_back(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            g_seen.keys.emplace_back(wParam, message == WM_KEYDOWN);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

class Win32PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen = Seen{};
        WNDCLASSA wc{};
        wc.lpfnWndProc = TestWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BvTestWindow";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // For every fixture after the first, the class is already registered and this call fails;
        // the existing class, with the same procedure, is used.
        RegisterClassA(&wc);
        // Topmost, so synthetic clicks and WindowFromPoint reach this window and not one above it;
        // WS_VISIBLE shows it without a ShowWindow call.
        window_ = CreateWindowExA(WS_EX_TOPMOST, "BvTestWindow", "Vesper platform test", WS_POPUP | WS_VISIBLE,
                                  kLeft, kTop, kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(window_, nullptr);
        // Key input goes to the foreground window; UpdateWindow sends WM_PAINT at once, and Settle
        // pumps whatever else is queued.
        SetForegroundWindow(window_);
        UpdateWindow(window_);
        Settle();
    }
    void TearDown() override { DestroyWindow(window_); }

    // Lets the window and the X server catch up with what was just done.
    void Settle() {
        // Twenty rounds of pumping and 10 ms sleeps, roughly 200 ms in all.
        for (int i = 0; i < 20; ++i) {
            p_.loop.PumpMessages();
            p_.loop.Sleep(10);
        }
    }
    // The HWND reinterpreted as the backend's handle type, which is how every backend call below
    // names the window.
    WindowHandle Handle() const { return reinterpret_cast<WindowHandle>(window_); }

    Win32Platform p_;
    HWND window_ = nullptr;
};

TEST_F(Win32PlatformTest, FindsTheWindowAmongTopLevelWindows) {
    const auto all = p_.windows.EnumWindows();
    EXPECT_NE(std::find(all.begin(), all.end(), Handle()), all.end());
    EXPECT_EQ(p_.windows.GetWindowTextA(Handle()), "Vesper platform test");
    EXPECT_EQ(p_.windows.GetClassNameA(Handle()), "BvTestWindow");
    EXPECT_TRUE(p_.windows.IsWindowVisible(Handle()));
    EXPECT_TRUE(p_.windows.GetWindowLongA(Handle(), win::kGwlStyle) & win::kWsPopup);
    Rect r;
    ASSERT_TRUE(p_.windows.GetWindowRect(Handle(), r));
    EXPECT_EQ(r, (Rect{kLeft, kTop, kLeft + kWidth, kTop + kHeight}));
    EXPECT_EQ(p_.windows.FindWindowA("BvTestWindow", nullptr), Handle());
    // A point 5 pixels inside the top-left corner; the window is topmost, so nothing else covers
    // it.
    EXPECT_EQ(p_.windows.WindowFromPoint(Point{kLeft + 5, kTop + 5}), Handle());
}

// Edge's zoom reset looks for words in child titles of up to 16768
// characters: a long title is read whole.
TEST_F(Win32PlatformTest, ReadsALongTitleWhole) {
    // 16000 characters plus the 15-character suffix gives 16015, still under the limit the comment
    // above gives.
    std::string title(16000, 'x');
    title += " Microsoft Edge";
    ASSERT_TRUE(SetWindowTextA(window_, title.c_str()));
    EXPECT_EQ(p_.windows.GetWindowTextA(Handle()), title);
    SetWindowTextA(window_, "");
    // Setting an empty title must read back as an empty string.
    EXPECT_EQ(p_.windows.GetWindowTextA(Handle()), "");
}

TEST_F(Win32PlatformTest, CapturesThePaintedPixelsExactly) {
    DibImage image;
    // A 40 by 30 region from the window's top-left corner, large enough to include the whole mark.
    ASSERT_TRUE(p_.screen.CaptureScreen(Rect{kLeft, kTop, kLeft + 40, kTop + 30}, image));
    ASSERT_EQ(image.BitsPerPixel(), 24);
    ASSERT_EQ(image.Width(), 40);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool mark = x >= 10 && x < 30 && y >= 20 && y < 25;
            ASSERT_EQ(RasterGet(image, x, y), mark ? kMark : kFill) << x << "," << y;
        }
    }
}

TEST_F(Win32PlatformTest, SyntheticClickArrivesAtTheExpectedClientPoint) {
    const int x = kLeft + 57, y = kTop + 33;
    // One less than the screen size, so 65535 maps to the last pixel. On a 1024-pixel-wide screen
    // w is 1023, and x = 177 becomes 177 * 65535 / 1023, about 11338.
    const double w = p_.input.GetSystemMetrics(win::kSmCxScreen) - 1;
    const double h = p_.input.GetSystemMetrics(win::kSmCyScreen) - 1;
    const InputRecord click[] = {
        InputRecord::Mouse(win::kMouseEventMove | win::kMouseEventAbsolute, static_cast<int>(x * (65535.0 / w)),
                           static_cast<int>(y * (65535.0 / h))),
        InputRecord::Mouse(win::kMouseEventLeftDown), InputRecord::Mouse(win::kMouseEventLeftUp)};
    // SendInput reports how many records it inserted; all three are needed for a complete click.
    ASSERT_EQ(p_.input.SendInput(click, 3), 3u);
    Settle();
    Point cursor;
    ASSERT_TRUE(p_.input.GetCursorPos(cursor));
    EXPECT_EQ(cursor, (Point{x, y}));
    // Exactly one button-down, at client (57, 33), because the client origin sits at (kLeft,
    // kTop).
    ASSERT_EQ(g_seen.clicks.size(), 1u);
    EXPECT_EQ(g_seen.clicks[0].x, 57);
    EXPECT_EQ(g_seen.clicks[0].y, 33);
}

// The scale the mouse actions use with several monitors: the box around
// them all with the virtual-desk flag. Wine gives one monitor, where the box
// is the primary screen; every point must land exactly.
TEST_F(Win32PlatformTest, VirtualDeskMovesLandOnThePointAimedAt) {
    // The virtual screen's left and top can be negative when monitors sit left of or above the
    // primary one, so they are subtracted from each target.
    const int left = p_.input.GetSystemMetrics(win::kSmXVirtualScreen);
    const int top = p_.input.GetSystemMetrics(win::kSmYVirtualScreen);
    const double w = p_.input.GetSystemMetrics(win::kSmCxVirtualScreen) - 1;
    const double h = p_.input.GetSystemMetrics(win::kSmCyVirtualScreen) - 1;
    ASSERT_GT(w, 0);
    // One point inside the window, the screen origin, and one beyond the window's right and bottom
    // edges.
    for (const Point target : {Point{kLeft + 5, kTop + 7}, Point{0, 0}, Point{kLeft + 300, kTop + 200}}) {
        const InputRecord move = InputRecord::Mouse(
            win::kMouseEventMove | win::kMouseEventAbsolute | win::kMouseEventVirtualDesk,
            static_cast<int>((target.x - left) * (65535.0 / w)), static_cast<int>((target.y - top) * (65535.0 / h)));
        ASSERT_EQ(p_.input.SendInput(&move, 1), 1u);
        Settle();
        Point cursor;
        ASSERT_TRUE(p_.input.GetCursorPos(cursor));
        EXPECT_EQ(cursor, target);
    }
}

TEST_F(Win32PlatformTest, CtrlZeroReachesTheForegroundWindow) {
    ASSERT_TRUE(p_.windows.SetForegroundWindow(Handle()));
    Settle();
    EXPECT_EQ(p_.windows.GetForegroundWindow(), Handle());
    // The second argument of Key marks a key going up, while Seen stores true for a key going
    // down, so the expected values are inverted.
    const InputRecord keys[] = {InputRecord::Key(win::kVkControl, false), InputRecord::Key(win::kVk0, false),
                                InputRecord::Key(win::kVk0, true), InputRecord::Key(win::kVkControl, true)};
    ASSERT_EQ(p_.input.SendInput(keys, 4), 4u);
    Settle();
    const std::vector<std::pair<WPARAM, bool>> expected = {
        {VK_CONTROL, true}, {'0', true}, {'0', false}, {VK_CONTROL, false}};
    EXPECT_EQ(g_seen.keys, expected);
}

// Counts only firings of timer 104, so a timer with any other id has no effect on the result.
struct CountingSink : TimerSink {
    int fired = 0;
    void OnTimer(std::uintptr_t id) override { fired += id == 104; }
};

TEST_F(Win32PlatformTest, TimersFireWhileMessagesArePumped) {
    CountingSink sink;
    ASSERT_TRUE(p_.loop.SetTimer(sink, 104, 20));
    const std::uint32_t start = p_.loop.GetTickCount();
    // Runs until two firings or 5 seconds; the unsigned subtraction stays correct across a
    // tick-count wraparound.
    while (sink.fired < 2 && p_.loop.GetTickCount() - start < 5000) {
        p_.loop.PumpMessages();
        p_.loop.Sleep(5);
    }
    EXPECT_GE(sink.fired, 2);
    EXPECT_TRUE(p_.loop.KillTimer(sink, 104));
    // A second kill fails because the timer has already been removed.
    EXPECT_FALSE(p_.loop.KillTimer(sink, 104));
}

TEST_F(Win32PlatformTest, ModulePathIsThisExecutable) {
    const std::string path = p_.services.GetModuleFileNameA();
    ASSERT_GT(path.size(), 4u);
    EXPECT_EQ(path.substr(path.size() - 4), ".exe");
}

}  // namespace
