// Clicks on a real window of the browser's class that is closed or covered
// while an action list runs: no press lands anywhere but on the game.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "config/Settings.h"
#include "input/MouseActions.h"
#include "platform/win32/GdiBitmap.h"
#include "platform/win32/Win32Platform.h"
#include "screen/GameScreen.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableSession.h"
#include "state/AppFlags.h"
#include "state/ProcessState.h"

namespace {

constexpr int kLeft = 100, kTop = 60;
constexpr UINT kAfterFirstAction = WM_APP + 1;

TableSession* g_session = nullptr;
DibImage* g_canvas = nullptr;
int g_presses = 0;
int g_coverPresses = 0;
HWND g_helper = nullptr;
std::function<void()> g_change;

LRESULT CALLBACK TableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            g_session->Paint(*g_canvas);
            DrawImage(dc, 0, 0, *g_canvas);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            g_session->OnButtonDown(Point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            if (g_session->ClickLog().size() == 2) PostMessageA(g_helper, kAfterFirstAction, 0, 0);
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) ++g_coverPresses;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Runs the change once the first card's double click has reached the table.
LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAfterFirstAction && g_change) std::exchange(g_change, nullptr)();
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK CountPresses(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && message == WM_LBUTTONDOWN) ++g_presses;
    return CallNextHookEx(nullptr, code, message, data);
}

void Register(const char* name, WNDPROC proc) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

class ActionsOnRealWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        g_settings.PlaySpeed = 1;
        canvas_.Create(kTableWidth, kTableHeight, 24, 0);
        session_.ShowScene(FindScene("play-13-a"));
        g_session = &session_;
        g_canvas = &canvas_;
        g_presses = g_coverPresses = 0;
        Register(TableSession::kWindowClass, TableProc);
        Register("BvCover", CoverProc);
        Register("BvHelper", HelperProc);
        table_ = CreateWindowExA(0, TableSession::kWindowClass, TableSession::kWindowTitle, WS_POPUP | WS_VISIBLE, kLeft,
                                 kTop, kTableWidth, kTableHeight, nullptr, nullptr, nullptr, nullptr);
        g_helper = CreateWindowExA(0, "BvHelper", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetForegroundWindow(table_);
        UpdateWindow(table_);
        // A newly found window is read after it was 3 s in front and got Ctrl+0.
        for (int i = 0; i < 100 && !screen_.HasGameArea(); ++i) {
            platform_.loop.PumpMessages();
            Sleep(50);
            screen_.ScanScreen();
        }
        ASSERT_TRUE(screen_.HasGameArea());
        g_autoPlay = true;
        hook_ = SetWindowsHookExA(WH_MOUSE_LL, CountPresses, GetModuleHandleA(nullptr), 0);
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        if (IsWindow(table_)) DestroyWindow(table_);
        if (cover_) DestroyWindow(cover_);
        DestroyWindow(g_helper);
        g_change = nullptr;
    }

    Win32Platform platform_;
    GameScreen screen_{platform_.platform};
    MouseActions mouse_{platform_.platform, screen_};
    TableSession session_{1, false, false};
    DibImage canvas_;
    HWND table_ = nullptr, cover_ = nullptr;
    HHOOK hook_ = nullptr;
};

TEST_F(ActionsOnRealWindowsTest, AClosedTableGetsNoFurtherPress) {
    g_change = [this] { DestroyWindow(table_); };
    mouse_.CarryOutActions({3, 7});
    EXPECT_EQ(g_presses, 2);  // the first card's double click only
}

// Every press the program sent reached the table, on an element of the game.
void ExpectEveryPressOnTheGame(const TableSession& session) {
    EXPECT_EQ(static_cast<int>(session.ClickLog().size()), g_presses);
    for (const TableSession::Click& c : session.ClickLog()) EXPECT_TRUE(c.hit) << c.window.x << "," << c.window.y;
}

TEST_F(ActionsOnRealWindowsTest, ACoveredTableGetsNoPressThroughTheCover) {
    g_change = [this] {
        cover_ = CreateWindowExA(0, "BvCover", "New Tab - Google Chrome", WS_POPUP | WS_VISIBLE, 0, 60, 900, 700,
                                 nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(cover_);
    };
    mouse_.CarryOutActions({3, 7});
    EXPECT_EQ(g_coverPresses, 0);
    ExpectEveryPressOnTheGame(session_);
}

}  // namespace
