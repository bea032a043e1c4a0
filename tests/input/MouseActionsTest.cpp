#include "input/MouseActions.h"

#include <gtest/gtest.h>

#include "config/Settings.h"
#include "state/EngineState.h"
#include "state/StateString.h"
#include "tests/support/TableWorld.h"

namespace {

constexpr Point kUserPointer{1200, 900};

class MouseActionsTest : public ::testing::Test {
protected:
    // Shows the scene and reads it, with AutoPlay on and the pointer parked.
    void Read(const std::string& scene) {
        t_.Show(scene);
        for (int tick = 0; tick < 7 && !screen_.HasGameArea(); ++tick) screen_.ScanScreen();
        state_ = screen_.ScanScreen();
        ASSERT_TRUE(screen_.HasGameArea()) << scene;
        mode_.autoPlay = true;
        t_.world.desktop.SetCursorPos(kUserPointer.x, kUserPointer.y);
    }
    const std::vector<PracticeTable::Click>& Clicks() { return t_.table->ClickLog(); }
    Point Pointer() {
        Point p;
        t_.world.desktop.GetCursorPos(p);
        return p;
    }

    TableWorld t_;
    // The engine's answer clicked in the test's mode.
    void Click(ActionList codes, int bidLevelOffset = 0) { mouse_.CarryOutActions(Decision{codes, bidLevelOffset}, mode_); }

    PlayMode mode_;
    GameContext game_;
    GameScreen screen_{t_.world.platform, game_};
    MouseActions mouse_{t_.world.platform, screen_, game_};
    std::string state_;
};

TEST_F(MouseActionsTest, CardsInRowsAreDoubleClickedAtThePaceOfPlaySpeedAndThePointerGoesBack) {
    Read("play-13-a");
    const std::uint32_t start = t_.world.loop.Now();
    Click({3, 7});
    ASSERT_EQ(Clicks().size(), 4u);
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(Clicks()[i].element, element::kCard);
        EXPECT_TRUE(Clicks()[i + 1].secondOfDouble);
    }
    EXPECT_EQ(Clicks()[0].detail, 3);
    EXPECT_EQ(Clicks()[2].detail, 7);
    EXPECT_GE(t_.world.loop.Now() - start, static_cast<std::uint32_t>(game_.settings.PlaySpeed) * 301);
    EXPECT_EQ(Pointer().x, kUserPointer.x);
    EXPECT_EQ(Pointer().y, kUserPointer.y);
}

// The mode is read at every step: AutoPlay switched off (or the dialog
// closed) during the wait between two clicks stops the list there.
TEST_F(MouseActionsTest, AutoPlaySwitchedOffDuringTheWaitStopsTheList) {
    Read("play-13-a");
    t_.At(100, [this] { mode_.autoPlay = false; });
    Click({3, 7});
    ASSERT_EQ(Clicks().size(), 2u);  // the first card's double click only
    EXPECT_EQ(Clicks()[0].detail, 3);
}

TEST_F(MouseActionsTest, TheLevelClickMovesRightByTheEnginesOffset) {
    Read("bidding-level-a");
    const auto scene = FindScene("bidding-level-a");
    Click({PosBidLevelDigit}, 2);
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0].element, element::kBidLevel);
    EXPECT_EQ(Clicks()[0].detail, scene->lowestLevel + 2);
}

TEST_F(MouseActionsTest, FlowButtonsWaitForAlwaysPlayAgainUnlessAHintPlays) {
    Read("intro-1");
    ASSERT_TRUE(IsFound(state_, PosMainButton));
    mode_.playAgain = false;
    Click({PosMainButton});
    EXPECT_TRUE(Clicks().empty());
    mode_.playingHint = true;
    Click({PosMainButton});
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0].element, element::kMainButton);
}

TEST_F(MouseActionsTest, SwappedButtonsStillPressThePrimaryButton) {
    Read("start-a");
    t_.world.desktop.SetSwapButtons(true);
    Click({PosStartGameButton});
    ASSERT_EQ(Clicks().size(), 1u);  // the table takes only the primary button
    EXPECT_EQ(Clicks()[0].element, element::kStartGame);
}

TEST_F(MouseActionsTest, EmptySlotsUnknownCodesAndAHeldButtonClickNothing) {
    Read("play-1-a");
    ASSERT_EQ(screen_.ClickTargets()[12], (ElementRect{0, 10, 0, 10}));
    Click({12, -1, 56, 99});
    EXPECT_TRUE(t_.world.desktop.Clicks().empty());
    t_.world.desktop.SetUserButton(win::kVkLButton, true);
    Click({0});
    EXPECT_TRUE(t_.world.desktop.Clicks().empty());
    EXPECT_EQ(Pointer().x, kUserPointer.x);
}

TEST_F(MouseActionsTest, AZeroSizedRectangleIsClickedAtItsCorner) {
    Read("lobby");
    EXPECT_TRUE(mouse_.ClickInRect(t_.table->Window(), ElementRect{500, 304, 500, 304}, MouseActions::Click{}));
    ASSERT_EQ(t_.world.desktop.Clicks().size(), 1u);
    EXPECT_EQ(t_.world.desktop.Clicks()[0].windowPoint.x, 500);
    EXPECT_EQ(t_.world.desktop.Clicks()[0].windowPoint.y, 304);
}

TEST_F(MouseActionsTest, AWindowClosedDuringARunGetsNoFurtherInput) {
    Read("play-13-a");
    t_.At(100, [this] { t_.table.reset(); });
    Click({3, 7});
    // The first card's double click, nothing after the window went.
    EXPECT_EQ(t_.world.desktop.Clicks().size(), 2u);
}

TEST_F(MouseActionsTest, AWindowMovedDuringARunIsClickedWhereItNowIs) {
    Read("play-13-a");
    t_.At(100, [this] { t_.world.desktop.MoveWindow(t_.table->Window(), Rect{40, 80, 40 + kTableWidth, 80 + kTableHeight}); });
    Click({3, 7});
    ASSERT_EQ(Clicks().size(), 4u);
    EXPECT_EQ(Clicks()[2].element, element::kCard);
    EXPECT_EQ(Clicks()[2].detail, 7);
}

TEST_F(MouseActionsTest, ABrowserPutInFrontDuringARunStopsIt) {
    Read("play-13-a");
    t_.At(100, [this] {
        WindowToCreate desc;
        desc.title = "New Tab - Google Chrome";
        desc.className = PracticeTable::kClassName;
        desc.rect = Rect{0, 60, 900, 700};
        t_.world.desktop.SetForegroundWindow(t_.world.desktop.CreateWindow(desc));
    });
    Click({3, 7});
    for (const DeliveredClick& c : t_.world.desktop.Clicks()) EXPECT_EQ(c.window, t_.table->Window());
    EXPECT_EQ(Clicks().size(), 2u);
}

// Monitors beside the primary, of other sizes, some at negative
// coordinates: the game window on each is clicked where it aims, and the
// pointer goes back where the user left it.
TEST_F(MouseActionsTest, TheGameIsClickedOnAnyMonitor) {
    struct Case {
        const char* name;
        Rect monitor;
        Point table;
    };
    const Case cases[] = {{"left and higher", Rect{-1600, -176, 0, 1024}, Point{-1500, -150}},
                          {"above", Rect{0, -1024, 1280, 0}, Point{100, -900}},
                          {"right, wider", Rect{1280, 0, 3200, 1080}, Point{2100, 200}},
                          {"straddling left and primary", Rect{-1600, -176, 0, 1024}, Point{-500, 60}}};
    for (const Case& c : cases) {
        t_.world.desktop.AddMonitor(c.monitor);
        t_.world.desktop.MoveWindow(t_.table->Window(), Rect{c.table.x, c.table.y, c.table.x + kTableWidth,
                                                             c.table.y + kTableHeight});
        Read("play-13-a");
        const std::size_t before = Clicks().size();
        Click({0, 12});  // the hand's two ends
        ASSERT_EQ(Clicks().size(), before + 4) << c.name;
        EXPECT_EQ(Clicks()[before].detail, 0) << c.name;
        EXPECT_EQ(Clicks()[before + 2].detail, 12) << c.name;
        for (const DeliveredClick& d : t_.world.desktop.Clicks()) EXPECT_EQ(d.window, t_.table->Window()) << c.name;
        EXPECT_EQ(Pointer(), kUserPointer) << c.name;
        t_.world.desktop.RemoveMonitor(c.monitor);
    }
}

// A monitor unplugged in the middle of a run: the pointer cannot reach the
// game any more, so nothing is pressed, and it goes back to the user's place.
TEST_F(MouseActionsTest, AMonitorUnpluggedDuringARunGetsNoClick) {
    const Rect left{-1600, -176, 0, 1024};
    t_.world.desktop.AddMonitor(left);
    t_.world.desktop.MoveWindow(t_.table->Window(), Rect{-1500, -100, -1500 + kTableWidth, -100 + kTableHeight});
    Read("play-13-a");
    t_.At(100, [&] { t_.world.desktop.RemoveMonitor(left); });
    Click({3, 7});
    EXPECT_EQ(t_.world.desktop.Clicks().size(), 2u);  // the first card's double click only
    for (const DeliveredClick& d : t_.world.desktop.Clicks()) EXPECT_EQ(d.window, t_.table->Window());
    EXPECT_EQ(Pointer(), kUserPointer);
}

// The press waits for the pointer read back on the element: a part of the
// game window beyond every monitor is never pressed (the pointer stops at
// the screen's edge, outside the element).
TEST_F(MouseActionsTest, APointThePointerCannotReachIsNotPressed) {
    t_.world.desktop.MoveWindow(t_.table->Window(), Rect{800, 60, 800 + kTableWidth, 60 + kTableHeight});
    Read("lobby");
    const WindowHandle window = t_.table->Window();
    EXPECT_TRUE(mouse_.ClickInRect(window, ElementRect{700, 300, 720, 310}, MouseActions::Click{}));
    EXPECT_TRUE(t_.world.desktop.Clicks().empty());
    EXPECT_EQ(Pointer(), kUserPointer);
    EXPECT_TRUE(mouse_.ClickInRect(window, ElementRect{300, 300, 320, 310}, MouseActions::Click{}));
    EXPECT_EQ(t_.world.desktop.Clicks().size(), 1u);
}

TEST(PointDistance, IsEuclidean) {
    EXPECT_FLOAT_EQ(PointDistance(Point{0, 0}, Point{3, 4}), 5.0f);
    EXPECT_GT(PointDistance(Point{0, 0}, Point{12, 10}), 15.0f);
}

}  // namespace
