// Clicks on a real window of the browser's class that is closed or covered
// while an action list runs: no press lands anywhere but on the game.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "config/Settings.h"
#include "input/MouseActions.h"
#include "platform/win32/Win32Platform.h"
#include "screen/GameScreen.h"
#include "state/ProcessState.h"
#include "tests/ui/TableWindow.h"

namespace {

constexpr UINT kAfterFirstAction = WM_APP + 1;

int g_coverPresses = 0;
std::function<void()> g_change;

LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) ++g_coverPresses;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Runs the change once the first card's double click has reached the table.
LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAfterFirstAction && g_change) std::exchange(g_change, nullptr)();
    return DefWindowProcA(window, message, wParam, lParam);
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
        game_.settings.PlaySpeed = 1;
        g_coverPresses = 0;
        Register("BvCover", CoverProc);
        Register("BvHelper", HelperProc);
        helper_ = CreateWindowExA(0, "BvHelper", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        table_.onPress = [this] {
            if (table_.Session().ClickLog().size() == 2) PostMessageA(helper_, kAfterFirstAction, 0, 0);
        };
        // A newly found window is read after it was 3 s in front and got Ctrl+0.
        for (int i = 0; i < 100 && !screen_.HasGameArea(); ++i) {
            platform_.loop.PumpMessages();
            Sleep(50);
            screen_.ScanScreen();
        }
        ASSERT_TRUE(screen_.HasGameArea());
        mode_.autoPlay = true;
        presses_.emplace();
    }
    void TearDown() override {
        presses_.reset();
        if (cover_) DestroyWindow(cover_);
        DestroyWindow(helper_);
        g_change = nullptr;
    }

    Win32Platform platform_;
    // The engine's answer clicked in the test's mode.
    void Click(ActionList codes, int bidLevelOffset = 0) { mouse_.CarryOutActions(Decision{codes, bidLevelOffset}, mode_); }

    PlayMode mode_;
    GameContext game_;
    GameScreen screen_{platform_.platform, game_};
    MouseActions mouse_{platform_.platform, screen_, game_};
    TableWindow table_{"play-13-a", POINT{100, 60}};
    HWND helper_ = nullptr, cover_ = nullptr;
    std::optional<PressCounter> presses_;
};

TEST_F(ActionsOnRealWindowsTest, AClosedTableGetsNoFurtherPress) {
    g_change = [this] { DestroyWindow(table_.Window()); };
    Click({3, 7});
    EXPECT_EQ(presses_->Presses(), 2);  // the first card's double click only
}

// Every press the program sent reached the table, on an element of the game.
void ExpectEveryPressOnTheGame(const TableSession& session, int presses) {
    EXPECT_EQ(static_cast<int>(session.ClickLog().size()), presses);
    for (const TableSession::Click& c : session.ClickLog()) EXPECT_TRUE(c.hit) << c.window.x << "," << c.window.y;
}

TEST_F(ActionsOnRealWindowsTest, ACoveredTableGetsNoPressThroughTheCover) {
    g_change = [this] {
        cover_ = CreateWindowExA(0, "BvCover", "New Tab - Google Chrome", WS_POPUP | WS_VISIBLE, 0, 60, 900, 700,
                                 nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(cover_);
    };
    Click({3, 7});
    EXPECT_EQ(g_coverPresses, 0);
    ExpectEveryPressOnTheGame(table_.Session(), presses_->Presses());
}

}  // namespace
