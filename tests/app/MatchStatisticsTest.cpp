/*
 * Checks that UpdateStatistics counts a match only when the results screen's Play button comes
 * back after a stretch of bidding or play seen in the foreground game window. SetUp shows the
 * won-results scene and keeps the scanned state as playAgain_. It builds playing_ and bidding_
 * from the blank template, each with one position marked found. Each test feeds these strings
 * through Update in order, then checks the counters and the dialog's third slot.
 */
#include "app/MatchStatistics.h"

#include <gtest/gtest.h>

#include "app/HeadlessDialogView.h"
#include "screen/GameScreen.h"
#include "state/StateString.h"
#include "tests/support/TableWorld.h"

namespace {

class MatchStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto scene = FindScene("results-won");
        ASSERT_TRUE(scene);
        tokens_ = scene->tokensWon;
        t_.table->ShowScene(scene);
        // The screen gets up to seven scans to find its game area, and the scan after the loop is
        // the one kept.
        for (int tick = 0; tick < 7 && !screen_.HasGameArea(); ++tick) playAgain_ = screen_.ScanScreen();
        playAgain_ = screen_.ScanScreen();
        ASSERT_TRUE(IsFound(playAgain_, PosPlayTypeButton));
        MarkFound(playing_, PosUserToPlay);
        MarkFound(bidding_, PosBidLevelDigit);
    }
    // The same screen, view and stats go to every call, so the arming state carries from one
    // Update to the next within a test.
    void Update(const std::string& state) { UpdateStatistics(state, screen_, view_, stats_); }

    TableWorld t_;
    GameContext game_;
    GameScreen screen_{t_.world.platform, game_};
    MatchStatistics stats_;
    HeadlessDialogView view_{t_.world.desktop, Point{1030, 100}};
    std::string playAgain_;
    std::string playing_ = StateTemplate();
    std::string bidding_ = StateTemplate();
    std::string nothing_ = StateTemplate();  // a dialog over the Play button, or the game lost
    int tokens_ = 0;
};

TEST_F(MatchStatisticsTest, AMatchCountsOnceWhenPlayComesBack) {
    Update(playAgain_);  // started on the results screen: nothing is armed
    EXPECT_EQ(stats_.matches, 0);
    Update(playing_);
    Update(playAgain_);
    // A second results scan with nothing new armed must not count the same match twice.
    Update(playAgain_);
    EXPECT_EQ(stats_.matches, 1);
    EXPECT_EQ(stats_.won, 1);
    EXPECT_EQ(stats_.tokens, tokens_);
    EXPECT_EQ(view_.SlotText(2), "Matches: 1");
}

TEST_F(MatchStatisticsTest, OnlyABiddingOrPlayStretchArmsTheCount) {
    Update(nothing_);
    Update(playAgain_);
    EXPECT_EQ(stats_.matches, 0);
    Update(bidding_);
    Update(nothing_);
    Update(playAgain_);
    EXPECT_EQ(stats_.matches, 1);
    Update(nothing_);  // the page reloaded on the results screen
    Update(playAgain_);
    EXPECT_EQ(stats_.matches, 1);
}

TEST_F(MatchStatisticsTest, PlayingSeenBehindAnotherWindowDoesNotArm) {
    WindowToCreate desc;
    desc.title = "Notes";
    desc.className = "Notepad";
    desc.rect = Rect{1050, 700, 1250, 900};
    // With another window in the foreground, the playing state is not taken as play, so nothing is
    // armed and the matches slot stays empty.
    t_.world.desktop.SetForegroundWindow(t_.world.desktop.CreateWindow(desc));
    Update(playing_);
    Update(playAgain_);
    EXPECT_EQ(stats_.matches, 0);
    EXPECT_EQ(view_.SlotText(2), "");
}

}  // namespace
