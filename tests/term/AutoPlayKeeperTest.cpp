/*
 * Drives an AutoPlayKeeper against a virtual practice table and checks when the dialog's auto-play
 * is on. Auto-play comes on once the game is found, goes off while the table is gone or minimised,
 * and returns with it. It stays off after the user takes over, and never starts when the keeper is
 * built with false. KeeperTick calls Tick every 100 ms of virtual time, and Run advances that
 * time.
 */
#include "term/AutoPlayKeeper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/HeadlessDialogView.h"
#include "tests/support/TableWorld.h"

namespace {

// The keeper on its key tick, in virtual time.
class KeeperTick : public TimerSink {
public:
    KeeperTick(MessagePump& pump, AutoPlayKeeper& keeper) : pump_(pump), keeper_(keeper) { pump_.SetTimer(*this, 1, 100); }
    // Killing the timers here stops the pump from calling a destroyed sink.
    ~KeeperTick() override { pump_.KillTimers(*this); }
    void OnTimer(std::uintptr_t) override { keeper_.Tick(); }

private:
    MessagePump& pump_;
    AutoPlayKeeper& keeper_;
};

class AutoPlayKeeperTest : public ::testing::Test {
protected:
    void SetUp() override { dialog_.OnInitDialog(); }
    void Run(std::uint32_t ms) { t_.world.loop.RunFor(ms); }
    // The keeper on its tick from the start, given time to find the game.
    void Start(bool keep) {
        // keeper_ is made first because the tick holds a reference to it.
        keeper_.emplace(dialog_, keep);
        tick_.emplace(t_.world.loop, *keeper_);
        Run(8000);
    }
    // The table as a new browser window, as a reloaded page or a browser started again gives.
    void TableComesBack() {
        PracticeTable::Options options;
        options.startZoomed = false;
        options.left = 0;
        options.top = 60;
        t_.table = std::make_unique<PracticeTable>(t_.world.desktop, t_.world.loop, options);
        t_.world.desktop.SetForegroundWindow(t_.table->Window());
    }

    // Each member uses ones declared before it. They are destroyed in reverse order, so tick_
    // kills its timer before keeper_ goes, and both go before the dialog, view and table.
    TableWorld t_;
    HeadlessDialogView view_{t_.world.desktop, Point{1030, 100}};
    CBaseTemplateDlg dialog_{t_.world.platform, view_};
    std::optional<AutoPlayKeeper> keeper_;
    std::optional<KeeperTick> tick_;
};

TEST_F(AutoPlayKeeperTest, AutoPlayStartsOnceTheGameIsFoundAndAgainWhenItComesBack) {
    Start(true);
    ASSERT_TRUE(dialog_.IsAutoPlayOn());
    t_.table.reset();  // the browser closed, or its page reloading
    Run(3000);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    TableComesBack();
    Run(10000);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
}

TEST_F(AutoPlayKeeperTest, AMinimisedBrowserGetsAutoPlayBackWhenRestored) {
    Start(true);
    ASSERT_TRUE(dialog_.IsAutoPlayOn());
    t_.world.desktop.ShowWindow(t_.table->Window(), win::kSwMinimize);
    Run(5000);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
    t_.world.desktop.ShowWindow(t_.table->Window(), win::kSwRestore);
    t_.world.desktop.SetForegroundWindow(t_.table->Window());
    Run(10000);
    EXPECT_TRUE(dialog_.IsAutoPlayOn());
}

TEST_F(AutoPlayKeeperTest, OnceTheUserTakesOverNothingIsStartedForThem) {
    Start(true);
    ASSERT_TRUE(dialog_.IsAutoPlayOn());
    keeper_->UserTookOver();
    t_.table.reset();
    Run(3000);
    TableComesBack();
    Run(10000);
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
}

TEST_F(AutoPlayKeeperTest, WithoutTheAskNothingStarts) {
    Start(false);
    EXPECT_TRUE(dialog_.Screen().HasGameArea());
    EXPECT_FALSE(dialog_.IsAutoPlayOn());
}

}  // namespace
