#include "app/MainDialog.h"

#include <gtest/gtest.h>

#include "app/HeadlessDialogView.h"
#include "config/Settings.h"
#include "platform/BrowserWindows.h"
#include "recog/GlyphTable.h"
#include "res/PictureTable.h"
#include "state/StateString.h"
#include "tests/support/TableWorld.h"

namespace {

class MainDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_.OnInitDialog();
        t_.world.desktop.SetForegroundWindow(t_.table->Window());
    }
    void Run(std::uint32_t ms) { t_.world.loop.RunFor(ms); }
    // Shows the scene and lets monitoring find it.
    void Monitor(const std::string& scene) {
        t_.Show(scene);
        Run(4000);
        ASSERT_TRUE(dialog_.Screen().HasGameArea()) << scene;
    }
    void AutoPlayOn(const std::string& scene) {
        Monitor(scene);
        dialog_.ToggleAutoPlay();
        ASSERT_TRUE(dialog_.IsAutoPlayOn());
    }
    const std::string& Status() { return view_.SlotText(0); }
    // The settings with this play time and "Always play again" off.
    void UsePlayTime(int playTime) {
        SettingsValues settings;
        settings.PlayTime = playTime;
        settings.AlwaysPlayAgain = false;
        dialog_.UseSettings(settings);
    }
    void HoldButtonAt(Point p) {
        t_.world.desktop.SetCursorPos(p.x, p.y);
        t_.world.desktop.SetUserButton(win::kVkLButton, true);
    }

    TableWorld t_;
    HeadlessDialogView view_{t_.world.desktop, Point{1030, 100}};
    CBaseTemplateDlg dialog_{t_.world.platform, view_};
};

TEST_F(MainDialogTest, StartsCountingNothingAndReportsAMissingGame) {
    EXPECT_EQ(view_.SlotText(2), "Matches: 0");
    EXPECT_TRUE(view_.Topmost());
    t_.table.reset();
    Run(600);
    EXPECT_EQ(Status(), "Game Not Found");
}

TEST_F(MainDialogTest, MonitoringShowsTheTableAndTheSuggestion) {
    Monitor("play-13-a");
    EXPECT_EQ(Status(), "Monitoring game...");
    EXPECT_EQ(view_.DisplayedState(), t_.table->Truth().state);
    EXPECT_FALSE(view_.DisplayedActions().empty());
    EXPECT_TRUE(t_.world.desktop.Clicks().empty());  // monitoring never clicks
}

TEST_F(MainDialogTest, AutoPlayNeedsAGameAreaAndSwitchesItsLook) {
    t_.Show("play-13-a");
    t_.table.reset();
    dialog_.ToggleAutoPlay();
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    EXPECT_EQ(view_.Skin(control::kAutoPlay), (ButtonSkin{150, 151, 152, 164}));
}

TEST_F(MainDialogTest, AutoPlayPlaysAndStopsAgain) {
    AutoPlayOn("play-13-a");
    EXPECT_EQ(view_.Skin(control::kAutoPlay), (ButtonSkin{153, 154, 155, 159}));
    EXPECT_FALSE(view_.Enabled(control::kShowHint));
    EXPECT_FALSE(view_.Enabled(control::kPlayHint));
    Run(8000);
    EXPECT_EQ(Status(), "Playing...");
    EXPECT_FALSE(t_.table->ClickLog().empty());
    dialog_.ToggleAutoPlay();
    Run(600);
    EXPECT_EQ(Status(), "Monitoring game...");
    EXPECT_TRUE(view_.Enabled(control::kShowHint));
}

// While the pictures in use read none of the hand's ranks, AutoPlay leaves
// each turn to the user with a status that says why and clicks no card;
// once they read, it plays on by itself.
TEST_F(MainDialogTest, AutoPlayLeavesACardItCannotReadToTheUser) {
    // Every section without a record: no glyph is known.
    std::vector<std::int32_t> unknowing;
    for (int font : {FontId::TableSuitB, FontId::TableRankB, FontId::FanSuit, FontId::FanRank, FontId::Tokens,
                     FontId::RankA, FontId::SuitA}) {
        unknowing.insert(unknowing.end(), {font, 85, 0, kSectionEnd});
    }
    dialog_.Screen().UseGlyphTable(ShareGlyphTable(unknowing));
    AutoPlayOn("play-13-a");
    Run(8000);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
    EXPECT_EQ(Status(), "Still learning this game's cards: play this one yourself");
    EXPECT_TRUE(t_.table->ClickLog().empty());
    dialog_.Screen().UseGlyphTable(nullptr);
    Run(8000);
    EXPECT_EQ(Status(), "Playing...");
    EXPECT_FALSE(t_.table->ClickLog().empty());
}

TEST_F(MainDialogTest, HoldingTheButtonStillStopsAutoPlayExceptOnTheAutoPlayButton) {
    AutoPlayOn("play-13-a");
    HoldButtonAt(view_.ControlCentre(control::kAutoPlay));
    Run(5000);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
    HoldButtonAt(Point{700, 700});
    Run(2400);
    t_.world.desktop.SetCursorPos(720, 700);  // moved more than 15 pixels: the count starts over
    Run(2400);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
    Run(1200);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
}

TEST_F(MainDialogTest, NoClickWhileTheUserHoldsTheButton) {
    AutoPlayOn("play-13-a");
    const std::size_t before = t_.world.desktop.Clicks().size();
    HoldButtonAt(view_.ControlCentre(control::kAutoPlay));
    Run(10000);
    EXPECT_EQ(t_.world.desktop.Clicks().size(), before);
}

TEST_F(MainDialogTest, KeepInFrontWaitsItsGraceOnce) {
    AutoPlayOn("play-13-a");
    WindowToCreate desc;
    desc.title = "Notes";
    desc.className = "Notepad";
    desc.rect = Rect{1050, 700, 1250, 900};
    const WindowHandle other = t_.world.desktop.CreateWindow(desc);
    t_.world.desktop.SetForegroundWindow(other);
    Run(2000);
    EXPECT_EQ(t_.world.desktop.GetForegroundWindow(), other);
    Run(2000);
    EXPECT_EQ(t_.world.desktop.GetForegroundWindow(), t_.table->Window());
    // Lost again, and the user brings the game back within the grace: the
    // grace stays used, so the next loss is put right at the next check.
    t_.world.desktop.SetForegroundWindow(other);
    Run(1000);
    t_.world.desktop.SetForegroundWindow(t_.table->Window());
    Run(3000);
    t_.world.desktop.SetForegroundWindow(other);
    Run(600);
    EXPECT_EQ(t_.world.desktop.GetForegroundWindow(), t_.table->Window());
}

TEST_F(MainDialogTest, ThePlayTimeLimitStopsAtTheNextEndOfGame) {
    UsePlayTime(0);
    AutoPlayOn("play-13-a");
    EXPECT_TRUE(dialog_.PlaysAgain());
    dialog_.OnTimer(timer::kPlayTime);
    EXPECT_FALSE(dialog_.PlaysAgain());
    EXPECT_FALSE(dialog_.Game().settings.AlwaysPlayAgain);  // what the user chose stays
    Run(3000);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
    t_.Show("results-won");
    const std::size_t before = t_.table->ClickLog().size();
    Run(3000);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    EXPECT_EQ(t_.table->ClickLog().size(), before);  // the Play button was not clicked
}

// A PlayTime outside the list (the options dialog writes -1 without a
// selection) is no limit: switching AutoPlay on leaves "Always play again"
// as the user set it.
TEST_F(MainDialogTest, APlayTimeOutsideTheListKeepsPlayAgainOff) {
    for (int playTime : {-1, 7}) {
        UsePlayTime(playTime);
        AutoPlayOn("play-13-a");
        EXPECT_FALSE(dialog_.PlaysAgain()) << playTime;
        dialog_.ToggleAutoPlay();
        ASSERT_FALSE(dialog_.IsAutoPlayOn());
    }
}

TEST_F(MainDialogTest, TheElapsedClockStaysBlankForAMinuteAndShowsTimeOfDay) {
    AutoPlayOn("play-13-a");
    Run(50000);
    EXPECT_EQ(view_.SlotText(1), "");
    Run(15000);
    EXPECT_FALSE(view_.SlotText(1).empty());
    t_.world.loop.Sleep(25u * 3600 * 1000);
    dialog_.OnTimer(timer::kClock);
    EXPECT_EQ(view_.SlotText(1), "01:01:05");  // 25 hours and 65 seconds
}

TEST_F(MainDialogTest, CollapseGoesThroughItsThreeStates) {
    const Rect window = view_.WindowRect();
    const Rect autoPlay = view_.ControlRect(control::kAutoPlay);
    const Rect panel = view_.ControlRect(control::kDisplay);
    dialog_.ToggleCollapse();
    EXPECT_EQ(dialog_.Collapse(), CollapseState::Half);
    EXPECT_EQ(dialog_.BackgroundOffset(), 188);
    EXPECT_EQ(view_.ControlRect(control::kAutoPlay).top, autoPlay.top - 188);
    EXPECT_EQ(view_.ControlRect(control::kDisplay).top, panel.top - 9);
    EXPECT_EQ(view_.ControlRect(control::kDisplay).bottom, panel.bottom - 203);
    EXPECT_EQ(view_.WindowRect().Height(), window.Height() - 188);
    EXPECT_TRUE(view_.Enabled(control::kShowHint));
    dialog_.ToggleCollapse();
    EXPECT_EQ(dialog_.Collapse(), CollapseState::Folded);
    EXPECT_EQ(dialog_.BackgroundOffset(), 413);
    EXPECT_FALSE(view_.Shown(control::kDisplay));
    EXPECT_FALSE(view_.Enabled(control::kShowHint));
    EXPECT_EQ(view_.ControlText(control::kCollapse), "Expand");
    EXPECT_EQ(view_.Skin(control::kCollapse), (ButtonSkin{141, 142, 143, 161}));
    dialog_.ToggleCollapse();
    EXPECT_EQ(dialog_.Collapse(), CollapseState::Full);
    EXPECT_EQ(view_.ControlRect(control::kAutoPlay).top, autoPlay.top);
    EXPECT_EQ(view_.ControlRect(control::kDisplay).top, panel.top);
    EXPECT_EQ(view_.WindowRect().Height(), window.Height());
    EXPECT_TRUE(view_.Enabled(control::kShowHint));
    EXPECT_EQ(view_.ControlText(control::kCollapse), "Collapse");
}

TEST_F(MainDialogTest, AutoPlayLeavesShowHintOffWhileCollapsed) {
    Monitor("play-13-a");
    dialog_.ToggleCollapse();
    dialog_.ToggleAutoPlay();
    dialog_.ToggleAutoPlay();
    EXPECT_FALSE(view_.Enabled(control::kShowHint));
}

TEST_F(MainDialogTest, HintsShowAndPlayTheSuggestion) {
    Monitor("start-a");
    dialog_.ShowHint();
    EXPECT_EQ(view_.DisplayedActions(), (ActionList{PosStartGameButton}));
    EXPECT_TRUE(t_.table->ClickLog().empty());
    dialog_.PlayHint();
    ASSERT_EQ(t_.table->ClickLog().size(), 1u);
    EXPECT_EQ(t_.table->ClickLog()[0].element, element::kStartGame);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    EXPECT_FALSE(dialog_.IsPlayingHint());
}

// A press of the AutoPlay button while Play Hint waits for the game is kept:
// AutoPlay goes on once the hint is played, with the button showing it.
TEST_F(MainDialogTest, AutoPlayPressedDuringPlayHintGoesOnAfterIt) {
    Monitor("start-a");
    t_.At(200, [this] { dialog_.ToggleAutoPlay(); });
    dialog_.PlayHint();
    ASSERT_EQ(t_.table->ClickLog().size(), 1u);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
    EXPECT_FALSE(dialog_.IsPlayingHint());
    EXPECT_EQ(view_.Skin(control::kAutoPlay)[0], 153);  // the "on" look
    EXPECT_FALSE(view_.Enabled(control::kPlayHint));
}

// The hint's wait pumps messages, and so can run the dialog's close.
TEST_F(MainDialogTest, ClosingDuringPlayHintEndsItWithoutAPress) {
    Monitor("start-a");
    t_.At(200, [this] { dialog_.OnClose(); });
    dialog_.PlayHint();
    EXPECT_TRUE(t_.table->ClickLog().empty());
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    EXPECT_FALSE(dialog_.IsPlayingHint());
}

TEST_F(MainDialogTest, AClosedGameWindowEndsAutoPlay) {
    AutoPlayOn("play-13-a");
    Run(1500);
    t_.table.reset();
    Run(1500);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    EXPECT_EQ(Status(), "Game Not Found");
}

TEST_F(MainDialogTest, AStalledDialogIsAnsweredOnlyInsideIt) {
    AutoPlayOn("dialog-19");
    Run(10000);
    ASSERT_FALSE(t_.table->ClickLog().empty());
    for (const PracticeTable::Click& c : t_.table->ClickLog()) EXPECT_EQ(c.element, element::kDialogOk);
}

// A browser on a monitor at 125 % that shows no game the pictures fit: once
// the whole window was searched the status says why, and nothing is clicked;
// pictures taken at that scale, and the status is the search's again.
TEST_F(MainDialogTest, AGameAtAScaleNoPictureFitsIsNamedInTheStatus) {
    t_.table.reset();
    WindowToCreate browser;
    browser.title = "Pogo Bridge - Google Chrome";
    browser.className = browser_class::kChrome;
    browser.rect = Rect{0, 0, 1000, 800};
    browser.dpi = 120;
    const WindowHandle window = t_.world.desktop.CreateWindow(browser);
    t_.world.desktop.SetForegroundWindow(window);
    Run(1500);
    EXPECT_EQ(Status(), "searching for game area");  // the zoom reset is still owed
    Run(3000);
    EXPECT_EQ(Status(), "Game drawn at 125 %: capture a picture pack at this scale");
    dialog_.ToggleAutoPlay();
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    dialog_.Screen().UsePack(std::make_shared<const ReaderPieces>(std::map<int, DibImage>{}, std::map<int, std::uint32_t>{}, 125),
                             nullptr);
    Run(600);
    EXPECT_EQ(Status(), "Searching for game area");
    t_.world.desktop.SetWindowDpi(window, 96);
    dialog_.Screen().UsePack(nullptr, nullptr);
    Run(600);
    EXPECT_EQ(Status(), "Searching for game area");
    EXPECT_TRUE(t_.world.desktop.Clicks().empty());
}

// The monitor's scale is a guess the screen checks: a game the pictures
// match is played whatever the window's resolution says.
TEST_F(MainDialogTest, AGameThePicturesMatchIsReadAtAnyResolution) {
    t_.world.desktop.SetWindowDpi(t_.table->Window(), 144);
    Monitor("play-13-a");
    EXPECT_EQ(Status(), "Monitoring game...");
}

}  // namespace
