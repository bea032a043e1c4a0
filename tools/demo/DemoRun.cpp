/*
 * Runs the assistant's main dialog against a practice table on a virtual desktop, then sets what
 * the dialog's statistics counted beside what the table tallied. The constructor builds the table;
 * Run initializes the dialog, optionally loads a picture pack, waits for the game area, switches
 * AutoPlay on and waits deal by deal. Every wait goes through RunUntil, which advances virtual
 * time in slices and calls Observe after each slice. Observe logs new clicks and finished deals,
 * and Finish copies the tallies into the result.
 */
#include "tools/demo/DemoRun.h"

#include <cstdlib>
#include <map>
#include <string>

#include "app/HeadlessDialogView.h"
#include "app/MainDialog.h"
#include "app/MatchStatistics.h"
#include "config/Settings.h"
#include "harness/PracticeTable.h"
#include "pack/PicturePack.h"
#include "platform/virtual/VirtualPlatform.h"
#include "sim/TableTally.h"
#include "state/ProcessState.h"

namespace {

// Virtual milliseconds per loop step; Observe runs after each step, so a click is logged at most
// one slice after it happens.
constexpr std::uint32_t kSlice = 100;
// Virtual milliseconds allowed for the dialog to find the game area.
constexpr std::uint32_t kFindLimit = 30000;
// 30 * 60 * 1000 = 1,800,000 virtual milliseconds, or thirty minutes per deal.
constexpr std::uint32_t kDealLimit = 30 * 60 * 1000;  // a deal takes a few minutes
constexpr Point kDialogPlace{1030, 100};

const char* ElementName(int element) {
    static const std::map<int, const char*> kNames = {
        {element::kMainButton, "main button"}, {element::kPlayButton, "Play"},    {element::kStartGame, "Start Game"},
        {element::kBlueOk, "OK (blue)"},       {element::kBidSpade, "spades"},    {element::kBidHeart, "hearts"},
        {element::kBidDiamond, "diamonds"},    {element::kBidClub, "clubs"},      {element::kBidNoTrump, "no trump"},
        {element::kOrangeOk, "OK (orange)"},   {element::kBidLevel, "level"},     {element::kShow, "Show"},
        {element::kPass, "pass"},              {element::kDialogOk, "dialog OK"}, {element::kDialogYes, "dialog Yes/+"},
        {element::kDialogNo, "dialog No/-"}};
    // Any element without an entry, a card included, logs as "nothing".
    const auto it = kNames.find(element);
    return it == kNames.end() ? "nothing" : it->second;
}

class Demo {
public:
    explicit Demo(const DemoOptions& options) : options_(options), world_(1280, 1024, options.seed) {
        // Runs before anything else is built, so each Demo starts from the same process-wide state
        // whatever ran earlier in this process.
        ResetProcessState();
        PracticeTable::Options table;
        table.seed = options.seed;
        table.layoutB = options.layoutB;
        table.startZoomed = true;
        table.look = options.look;
        // The table's top-left corner comes from the chosen monitor, starting from 0,60 on the
        // main one.
        const Point at = AddSecondMonitor(world_.desktop, options.monitor, Point{0, 60});
        table.left = at.x;
        table.top = at.y;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, table);
        // Only slot 0 is logged, as the status line; other slots' texts are dropped.
        view_.onSlotText = [this](int slot, const std::string& text) {
            if (slot == 0) Log("status: %s\n", text.c_str());
        };
    }

    DemoResult Run() {
        dialog_.OnInitDialog();
        dialog_.Game().settings.ExpertPlay = options_.expert;
        if (!options_.pack.empty()) UsePack();
        // The user looks at the freshly opened game, not at our dialog.
        world_.desktop.SetForegroundWindow(table_->Window());
        // Gives up after 30 virtual seconds without a game area; the result is then marked stuck
        // with no deals played.
        if (!RunUntil([this] { return dialog_.Screen().HasGameArea(); }, kFindLimit)) {
            result_.stuck = true;
            return Finish();
        }
        dialog_.ToggleAutoPlay();
        Log("AutoPlay %s\n", dialog_.IsAutoPlayOn() ? "on" : "did not start");
        // Each pass waits for the finished-game count to rise past its value at the start of the
        // pass. A wait that reaches the deal limit ends the loop and marks the result stuck.
        while (table_->Tally().deals < options_.deals) {
            const int finished = table_->Game().GamesFinished();
            if (!RunUntil([&] { return table_->Game().GamesFinished() > finished; }, kDealLimit)) {
                result_.stuck = true;
                break;
            }
        }
        return Finish();
    }

private:
    // The reader compares with the pack's pieces; the table draws its own.
    void UsePack() {
        PicturePack pack = ReadPicturePack(options_.pack);
        for (const std::string& problem : pack.problems) Log("pack: left out %s\n", problem.c_str());
        Log("pack: %zu pictures, %zu checksums, glyph table %s\n", pack.pictures.size(), pack.checksums.size(),
            pack.glyphs.empty() ? "embedded" : "from the pack");
        const ReaderPack shared = ShareReaderPack(std::move(pack));
        dialog_.Screen().UsePack(shared.pieces, shared.glyphs);
    }

    template <typename... Args>
    void Log(const char* format, Args... args) {
        if (options_.log) std::fprintf(options_.log, format, args...);
    }

    template <typename Done>
    bool RunUntil(Done done, std::uint32_t limit) {
        const std::uint32_t start = world_.loop.Now();
        while (!done()) {
            // The check comes before each slice, so a wait can overrun by one slice: with a 30000
            // limit, it returns false once 30100 ms have passed.
            if (world_.loop.Now() - start > limit) return false;
            world_.loop.RunFor(kSlice);
            Observe();
        }
        return true;
    }

    // The table's side of the story: every click, and each deal's result.
    void Observe() {
        const auto& clicks = table_->ClickLog();
        // The seen counters persist across calls, so each click is examined exactly once.
        for (; clicksSeen_ < clicks.size(); ++clicksSeen_) {
            const PracticeTable::Click& c = clicks[clicksSeen_];
            // Misses are counted before double-click second halves are skipped, so a missed second
            // half still counts as outside.
            if (!c.hit) ++result_.clicksOutside;
            if (c.secondOfDouble) continue;
            if (c.element == element::kCard) {
                Log("  clicked card %s%s\n", c.card.c_str(), c.performed ? "" : " (refused)");
            } else {
                Log("  clicked %s%s at %d,%d stage %d\n", ElementName(c.element), c.performed ? "" : " (refused)", c.window.x, c.window.y, (int)table_->Game().View().stage);
            }
        }
        const auto& desktopClicks = world_.desktop.Clicks();
        for (; desktopClicksSeen_ < desktopClicks.size(); ++desktopClicksSeen_) {
            const WindowHandle w = desktopClicks[desktopClicksSeen_].window;
            // A desktop click whose root window is not the table's counts as outside the game.
            if (world_.desktop.GetAncestor(w, win::kGaRoot) != table_->Window()) {
                Log("  click outside the game: window %lu\n", static_cast<unsigned long>(w));
                ++result_.clicksOutside;
            }
        }
        // If two deals finish within one slice, only one line is logged, carrying the later deal's
        // numbers.
        if (table_->Tally().deals > dealsReported_) ReportDeal();
    }

    void ReportDeal() {
        const TableTally& tally = table_->Tally();
        dealsReported_ = tally.deals;
        const MatchStatistics& s = dialog_.Statistics();
        Log("deal %d: contract %s, tricks us %d them %d, matches %d/%d, won %d/%d, tokens %d/%d\n", tally.deals,
            tally.contract.c_str(), tally.dealUs, tally.dealThem, s.matches, tally.matches, s.won, tally.won, s.tokens,
            tally.tokens);
    }

    DemoResult Finish() {
        const TableTally& tally = table_->Tally();
        result_.deals = tally.deals;
        result_.tricksUs = tally.tricksUs;
        result_.tricksThem = tally.tricksThem;
        result_.matchesTruth = tally.matches;
        result_.wonTruth = tally.won;
        result_.tokensTruth = tally.tokens;
        result_.matches = dialog_.Statistics().matches;
        result_.won = dialog_.Statistics().won;
        result_.tokens = dialog_.Statistics().tokens;
        // The loop clock is in milliseconds, so 95000 becomes 95.0 seconds.
        result_.virtualSeconds = world_.loop.Now() / 1000.0;
        return result_;
    }

    DemoOptions options_;
    VirtualPlatform world_;
    std::unique_ptr<PracticeTable> table_;
    HeadlessDialogView view_{world_.desktop, kDialogPlace};
    CBaseTemplateDlg dialog_{world_.platform, view_};
    DemoResult result_;
    // Positions reached in the table's and the desktop's click logs.
    std::size_t clicksSeen_ = 0, desktopClicksSeen_ = 0;
    int dealsReported_ = 0;
};

}  // namespace

// Each call builds a fresh Demo, and with it a new virtual desktop and table.
DemoResult RunDemo(const DemoOptions& options) { return Demo(options).Run(); }
