/*
 * Runs the practice table inside a VirtualPlatform and drives it through the virtual desktop, as
 * another program would. It checks that the window is found by the Chrome class name at table
 * size, that it starts zoomed and Ctrl+0 unzooms it only while it is in front, that clicks are
 * hit-tested against the drawn table and logged, and that the game advances on the loop's timers.
 */
#include "harness/PracticeTable.h"

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "platform/BrowserWindows.h"
#include "platform/virtual/VirtualPlatform.h"

namespace {

class PracticeTableTest : public ::testing::Test {
protected:
    DibImage Capture() {
        Rect r;
        // The window rectangle is read each time, so the capture follows wherever the window is.
        world_.desktop.GetWindowRect(table_.Window(), r);
        DibImage image;
        world_.desktop.CaptureScreen(r, image);
        return image;
    }
    void SendCtrlZero() {
        // Ctrl goes down before 0 and comes up after it, so the 0 arrives with Ctrl held.
        const InputRecord keys[] = {InputRecord::Key(win::kVkControl, false), InputRecord::Key(win::kVk0, false),
                                    InputRecord::Key(win::kVk0, true), InputRecord::Key(win::kVkControl, true)};
        world_.desktop.SendInput(keys, 4);
    }
    void ClickAt(int windowX, int windowY) {
        Rect r;
        world_.desktop.GetWindowRect(table_.Window(), r);
        // The cursor takes screen coordinates: window-relative offsets are added to the window's
        // corner.
        world_.desktop.SetCursorPos(r.left + windowX, r.top + windowY);
        const InputRecord click[] = {InputRecord::Mouse(win::kMouseEventLeftDown),
                                     InputRecord::Mouse(win::kMouseEventLeftUp)};
        world_.desktop.SendInput(click, 2);
    }
    // A point of the window that clicks the element.
    Point Where(int element) {
        // The search uses the unzoomed drawing, whose pixels match window coordinates only after
        // Ctrl+0.
        const TableScreen screen = DrawTableScreen(table_.Game().View());
        for (int y = 0; y < kTableHeight; ++y)
            for (int x = 0; x < kTableWidth; ++x) {
                int detail = 0;
                if (screen.ElementAt(x, y, detail) == element) return Point{x, y};
            }
        // Returned when no pixel shows the element; callers check x before clicking.
        return Point{-1, -1};
    }

    VirtualPlatform world_;
    PracticeTable table_{world_.desktop, world_.loop, PracticeTable::Options{}};
};

TEST_F(PracticeTableTest, LooksLikeABrowserWindowShowingTheGame) {
    EXPECT_EQ(world_.desktop.FindWindowA(browser_class::kChrome, nullptr), table_.Window());
    Rect r;
    world_.desktop.GetWindowRect(table_.Window(), r);
    EXPECT_EQ(r.Width(), kTableWidth);
    EXPECT_EQ(r.Height(), kTableHeight);
}

TEST_F(PracticeTableTest, ZoomedUntilCtrlZeroWhileInFront) {
    ASSERT_TRUE(table_.Zoomed());
    const TableScreen unzoomed = DrawTableScreen(table_.Game().View());
    EXPECT_EQ(table_.Truth().screenKind, ScreenKind::NoArea);  // nothing can be read while zoomed
    DibImage shown = Capture();
    int differing = 0;
    // The 24-by-24 square around the anchor must differ in at least one pixel for the zoom to be
    // visible.
    for (int y = kAnchorY - 12; y < kAnchorY + 12; ++y)
        for (int x = kAnchorX - 12; x < kAnchorX + 12; ++x) differing += RasterGet(shown, x, y) != RasterGet(unzoomed.image, x, y);
    EXPECT_GT(differing, 0);

    WindowToCreate other;
    other.title = "Other";
    other.rect = Rect{0, 0, 50, 50};
    // Another window in front must receive the keys, leaving the table zoomed.
    world_.desktop.SetForegroundWindow(world_.desktop.CreateWindow(other));
    SendCtrlZero();
    EXPECT_TRUE(table_.Zoomed());  // keys went to the other window

    world_.desktop.SetForegroundWindow(table_.Window());
    SendCtrlZero();
    EXPECT_FALSE(table_.Zoomed());
    shown = Capture();
    // Every seventh pixel in both directions is compared against the unzoomed drawing.
    for (int y = 0; y < kTableHeight; y += 7)
        for (int x = 0; x < kTableWidth; x += 7) ASSERT_EQ(RasterGet(shown, x, y), RasterGet(unzoomed.image, x, y));
    EXPECT_EQ(table_.Truth().screenKind, ScreenKind::Lobby);
}

TEST_F(PracticeTableTest, ClicksActOnElementsAndAreLogged) {
    world_.desktop.SetForegroundWindow(table_.Window());
    SendCtrlZero();
    // A dialog may be up after unzooming; answering it lets the clicks reach the lobby.
    if (table_.Game().View().dialog) table_.Game().AnswerDialog();
    // Nothing is drawn at (5, 700): the click is logged as a miss and the stage stays Lobby.
    ClickAt(5, 700);  // empty felt
    ASSERT_EQ(table_.ClickLog().size(), 1u);
    EXPECT_FALSE(table_.ClickLog()[0].hit);
    EXPECT_EQ(table_.Game().View().stage, Stage::Lobby);

    const Point play = Where(element::kPlayButton);
    ASSERT_GE(play.x, 0);
    ClickAt(play.x, play.y);
    ASSERT_EQ(table_.ClickLog().size(), 2u);
    EXPECT_TRUE(table_.ClickLog()[1].hit);
    EXPECT_TRUE(table_.ClickLog()[1].performed);
    EXPECT_EQ(table_.Game().View().stage, Stage::Room);
}

TEST_F(PracticeTableTest, TheGameRunsOnTheMessageLoopsTimers) {
    PracticeGame& game = table_.Game();
    if (game.View().dialog) game.AnswerDialog();
    game.Click(element::kPlayButton);
    if (game.View().dialog) game.AnswerDialog();
    // Each press of Play follows a check for a dialog, since one would stand in the way.
    game.Click(element::kPlayButton);
    // Intro and start screens move on by themselves; robots bid in virtual time.
    world_.loop.RunFor(120000);
    EXPECT_GE(game.DealsPlayed(), 1);
}

}  // namespace
