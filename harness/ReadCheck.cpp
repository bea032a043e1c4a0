/*
 * Checks the screen reader against practice-table scenes, each on a fresh virtual desktop and
 * under one awkward condition such as a moved, resized, minimised or covered window, an unreset
 * zoom or a held button. ReadCheckScene alternates random scenes with ones aimed at rare screens.
 * ReadCheckCase cycles the conditions by index, and RunScenes drives the loop behind a progress
 * line. ReadCheckRun tallies mismatches by field. Session bundles a PracticeTable, a GameScreen
 * reader and the latest state string; each Tick advances virtual time and scans once.
 */
#include "harness/ReadCheck.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

#include "config/Settings.h"
#include "harness/PracticeTable.h"
#include "harness/Progress.h"
#include "harness/ReadComparison.h"
#include "platform/virtual/VirtualPlatform.h"
#include "screen/GameScreen.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"
#include "state/StateString.h"

namespace {

constexpr std::uint32_t kScanPeriod = 500;
// Seven ticks at 500 ms give the reader 3.5 s of virtual time to find the area.
constexpr int kSearchTicks = 7;           // every search phase once, and the lock
constexpr std::uint32_t kZoomResetDelay = 3000;
constexpr int kCoverSize = 300;
// A part of the window below and right of everything the reader looks at.
constexpr Point kUnreadCorner{905, 440};

Point Scaled(Point page, const PageScale& scale) { return Point{scale(page.x), scale(page.y)}; }


// One practice table on its own desktop, read by its own reader every half second.
class Session {
public:
    Session(const GameView& scene, bool zoomed, SecondMonitor monitor, std::shared_ptr<const TableLook> look,
            PageScale scale)
        : scale_(scale), world_(ScreenForScale(scale.Percent()).x, ScreenForScale(scale.Percent()).y) {
        // Cleared before each table, so one scene's process state cannot leak into the next.
        ResetProcessState();
        PracticeTable::Options options;
        options.startZoomed = zoomed;
        options.look = std::move(look);
        options.scalePercent = scale.Percent();
        // The table opens on a second monitor; AddSecondMonitor returns where the wanted top-left
        // corner lands there.
        const Point at = AddSecondMonitor(world_.desktop, monitor, Point{options.left, options.top});
        options.left = at.x;
        options.top = at.y;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
        table_->ShowScene(scene);
        world_.desktop.SetForegroundWindow(table_->Window());
    }

    void Tick() {
        // Runs timers and paints for one scan period of virtual time, then scans once and keeps
        // the new state string.
        world_.loop.RunFor(kScanPeriod);
        state_ = screen_.ScanScreen();
    }
    // Scans until the game area is found, then once more so the reader
    // confirms the window as the game's.
    bool Settle(int ticks = kSearchTicks) {
        // Scans up to `ticks` times until the area is found; the extra scan after that must still
        // hold it.
        for (int i = 0; i < ticks && !screen_.HasGameArea(); ++i) Tick();
        if (!screen_.HasGameArea()) return false;
        Tick();
        return screen_.HasGameArea();
    }
    Rect WindowRect() {
        Rect r;
        world_.desktop.GetWindowRect(table_->Window(), r);
        return r;
    }
    // Another window in front of the table, at a window-relative place.
    void OpenWindow(const char* title, const char* className, Point at, int width, int height) {
        const Rect r = WindowRect();
        WindowToCreate desc;
        desc.title = title;
        desc.className = className;
        desc.rect = Rect{r.left + at.x, r.top + at.y, r.left + at.x + width, r.top + at.y + height};
        desc.dpi = static_cast<unsigned>(kDefaultDpi * scale_.Percent() / 100);  // on the table's monitor
        world_.desktop.CreateWindow(desc);
    }

    ReaderView Reader() { return ReaderView{screen_, state_, Point{}, scale_}; }

    PageScale scale_;
    VirtualPlatform world_;
    std::unique_ptr<PracticeTable> table_;
    GameContext game_;
    // Declared after world_ and game_, since it is built from both.
    GameScreen screen_{world_.platform, game_};
    std::string state_ = StateTemplate();
};

void CheckIn(Session& s, const GameView& scene, Awkward how, ReadComparison& compare) {
    // Seven extra scans add 3.5 s of virtual time, past the 3000 ms the zoom check below requires.
    const bool settled = s.Settle(how == Awkward::Zoomed ? kSearchTicks + 7 : kSearchTicks);
    // With the anchor hidden the reader must report nothing, whether or not it settled.
    if (how == Awkward::CoveredAnchor) {
        compare.Nothing(s.Reader(), "anchor covered");
        return;
    }
    if (!settled) {
        compare.Fail("game area not found");
        return;
    }
    Rect r = s.WindowRect();
    switch (how) {
        case Awkward::Moved:
            // Moved 37 px right and 21 px up with the size unchanged, so the search is expected to
            // keep its lock rather than start over.
            s.world_.desktop.MoveWindow(s.table_->Window(), Rect{r.left + 37, r.top - 21, r.right + 37, r.bottom - 21});
            s.Tick();
            if (s.screen_.AreaSearch().AreaSearchPhase != 7) compare.Fail("a pure move did not keep the area lock");
            break;
        case Awkward::Resized:
            // One pixel wider loses the lock, so the reader must find the area again with a fresh
            // settle.
            s.world_.desktop.MoveWindow(s.table_->Window(), Rect{r.left, r.top, r.right + 1, r.bottom});
            s.Tick();
            if (!s.Settle()) compare.Fail("game area not found again after a one-pixel resize");
            break;
        case Awkward::Minimised:
            s.world_.desktop.ShowWindow(s.table_->Window(), win::kSwMinimize);
            s.Tick();
            compare.Nothing(s.Reader(), "minimised");
            if (s.screen_.HasGameWindow()) compare.Fail("a minimised window was taken for the game");
            s.world_.desktop.ShowWindow(s.table_->Window(), win::kSwRestore);
            if (!s.Settle()) compare.Fail("game area not found again after the restore");
            break;
        case Awkward::SecondBrowser:
            // A window of the same class with a browser title, placed over the unread corner, must
            // neither be taken for the game nor change the reading.
            s.OpenWindow("New Tab - Google Chrome", PracticeTable::kClassName, Scaled(kUnreadCorner, s.scale_),
                         s.scale_(500), s.scale_(450));
            s.Tick();
            break;
        case Awkward::Zoomed:
            if (s.table_->Zoomed()) compare.Fail("the zoom was never reset");
            // The virtual clock must have passed 3000 ms by the time the zoom is found reset.
            if (s.world_.loop.Now() < kZoomResetDelay) compare.Fail("the zoom was reset before 3 s in front");
            break;
        case Awkward::ButtonHeld: {
            // While the button is held the screen switches to another game's view, yet the reader
            // must keep its state and send no clicks.
            const std::string before = s.state_;
            const std::size_t clicks = s.world_.desktop.Clicks().size();
            s.world_.desktop.SetUserButton(win::kVkLButton, true);
            const GameView other = PracticeGame(1).View();
            s.table_->ShowScene(other);
            s.Tick();
            compare.Expect("state while the button is held", s.state_, before);
            if (s.world_.desktop.Clicks().size() != clicks) compare.Fail("input sent while the button is held");
            s.world_.desktop.SetUserButton(win::kVkLButton, false);
            s.Tick();
            // Another screen may put its anchor elsewhere: the search then starts over.
            if (!s.Settle()) compare.Fail("game area not found after the button was let go");
            // Compared with the other scene, so the reading after the release must follow the new
            // screen.
            compare.Read(s.Reader(), s.table_->Truth(), other);
            return;
        }
        default:
            break;
    }
    compare.Read(s.Reader(), s.table_->Truth(), scene);
}

void InsertRange(std::ostringstream& out, const std::set<int>& values) {
    if (values.empty()) {
        out << "none";
        return;
    }
    // Count, then smallest and largest: {3, 5, 9} prints "3 (3-9)".
    out << values.size() << " (" << *values.begin() << "-" << *values.rbegin() << ")";
}

}  // namespace

const char* AwkwardName(Awkward how) {
    static constexpr const char* kNames[] = {"plain",     "moved",          "resized by 1 px", "covered aside",
                                             "anchor covered", "minimised", "second browser in front",
                                             "zoom not reset", "button held"};
    const auto i = static_cast<std::size_t>(how);
    // Any value past the table, Count included, gives "?".
    return i < std::size(kNames) ? kNames[i] : "?";
}

std::string ReadCoverage::Describe() const {
    std::ostringstream out;
    out << "screen kinds ";
    InsertRange(out, screenKinds);
    out << ", dialogs ";
    InsertRange(out, dialogs);
    out << ", hand sizes in rows ";
    InsertRange(out, handSizes[0]);
    out << ", in fans ";
    InsertRange(out, handSizes[1]);
    return out.str();
}

std::vector<std::string> ReadCheck::Check(const GameView& scene, Awkward how) {
    std::vector<std::string> mismatches;
    Session session(scene, how == Awkward::Zoomed, monitor_, look_, scale_);
    if (pack_) {
        const ReaderPack shared = ShareReaderPack(*pack_);
        // Only when a pack was given; each fresh reader is handed the shared pieces and glyphs.
        session.screen_.UsePack(shared.pieces, shared.glyphs);
    }
    const int cover = scale_(kCoverSize);
    if (how == Awkward::CoveredAnchor) {
        // A square of 300 page pixels, scaled, centred on the anchor, so the anchor itself is
        // hidden.
        session.OpenWindow("Untitled - Notepad", "Notepad",
                           Point{scale_(kAnchorX) - cover / 2, scale_(kAnchorY) - cover / 2}, cover, cover);
    } else if (how == Awkward::CoveredAside) {
        // The same square over the corner the reader never reads, so the reading must not change.
        session.OpenWindow("Untitled - Notepad", "Notepad", Scaled(kUnreadCorner, scale_), cover, cover);
    }
    ReadComparison compare(mismatches, coverage_);
    CheckIn(session, scene, how, compare);
    return mismatches;
}

namespace {

struct Target {
    std::function<bool(const GameView&)> wanted;
    bool layoutB;
};

int PlayableHandSize(const GameView& v) {
    return static_cast<int>(v.topPlayable ? v.topHand.size() : v.hand.size());
}

// Screens random games rarely stop at: every screen kind, every dialog,
// and every hand size in both layouts.
std::vector<Target> Targets() {
    std::vector<Target> targets;
    // Screen kinds 1 to 12; only BiddingB asks for layout B, the others get it only when
    // ReadCheckScene's mixed value picks it.
    for (int kind = 1; kind <= 12; ++kind) {
        const ScreenKind screen = static_cast<ScreenKind>(kind);
        targets.push_back({[screen](const GameView& v) { return v.screenKind == screen; }, screen == ScreenKind::BiddingB});
    }
    for (int d : {18, 19, 20, 21, 22, 26, 27, 28, 29}) {
        targets.push_back({[d](const GameView& v) { return v.dialog && static_cast<int>(*v.dialog) == d; }, false});
    }
    // Hand sizes 1 to 13 in both layouts, only on screens showing cards; the playable hand is the
    // top hand when that one plays.
    for (bool b : {false, true}) {
        for (int n = 1; n <= 13; ++n) {
            targets.push_back({[n](const GameView& v) {
                                   return v.elements.count(element::kCard) > 0 && PlayableHandSize(v) == n;
                               },
                               b});
        }
    }
    return targets;
}

}  // namespace

GameView ReadCheckScene(std::uint32_t seed, int index) {
    // Mixes seed and index in 32-bit unsigned arithmetic, wrapping on overflow: seed 1, index 5
    // gives 1000008.
    const std::uint32_t mixed = seed * 1000003u + static_cast<std::uint32_t>(index);
    // Even indices are random scenes; odd ones walk the targets, index 1 taking target 0 and index
    // 3 target 1, wrapping after the last.
    if (index % 2 == 0) return RandomScene(mixed);
    static const std::vector<Target> targets = Targets();
    const Target& target = targets[static_cast<std::size_t>(index / 2) % targets.size()];
    // A third of the mixed values move a layout-A target into layout B as well.
    const bool layoutB = target.layoutB || (mixed % 3 == 0);
    // When no matching view turns up, a random scene stands in, so every index yields a scene.
    if (auto view = FindView(target.wanted, layoutB, mixed, 5)) return *view;
    return RandomScene(mixed);
}

Awkward ReadCheckCase(int index) {
    // Conditions follow the index in a cycle, index 0 plain and index 1 moved, and start over at
    // Count.
    return static_cast<Awkward>(index % static_cast<int>(Awkward::Count));
}

ReadCheckRun RunScenes(std::uint32_t seed, int scenes, std::optional<bool> layoutB, const SceneCheck& check,
                       const SceneName& name) {
    ReadCheckRun run;
    Progress progress("read-check: scenes", scenes);
    // Counts checked scenes, not indices: scenes of the other layout are skipped without counting,
    // so i may run well past `scenes`; a check returning false ends the run early.
    for (int i = 0; run.scenes < scenes; ++i) {
        const GameView scene = ReadCheckScene(seed, i);
        if (layoutB && scene.layoutB != *layoutB) continue;
        progress.Done(run.scenes);
        std::vector<std::string> found;
        if (!check(scene, i, found)) break;
        run.Add(name(i), found);
    }
    return run;
}

ReadCheckRun RunReadCheck(ReadCheck& check, std::uint32_t seed, int scenes, std::optional<bool> layoutB) {
    return RunScenes(
        seed, scenes, layoutB,
        [&check](const GameView& scene, int index, std::vector<std::string>& found) {
            found = check.Check(scene, ReadCheckCase(index));
            return true;
        },
        [](int index) { return "scene " + std::to_string(index) + " (" + AwkwardName(ReadCheckCase(index)) + ")"; });
}

void ReadCheckRun::Add(const std::string& scene, const std::vector<std::string>& found) {
    constexpr std::size_t kDetailsShown = 20;
    ++scenes;
    if (found.empty()) return;
    ++mismatched;
    for (const std::string& line : found) {
        // The field is the text up to the first space or colon: "HandCards 3: read KS, truth QS"
        // gives "HandCards".
        const std::string field = line.substr(0, line.find_first_of(" :"));
        ++byField[field];
        // "HandCards 3: read KS, truth QS": a card the reader was sure of, and
        // wrong ("read .S" or "read ," is a card it could not tell).
        const std::size_t read = line.find(": read "), end = line.find(", truth");
        // For "read KS, truth" the text between is "KS", with no dot, so it counts as a wrong
        // card; "read ," leaves end equal to read + 7, failing the length test.
        if ((field == "HandCards" || field == "TableCards") && read != std::string::npos && end > read + 7 &&
            line.substr(read + 7, end - read - 7).find('.') == std::string::npos) {
            ++otherCards;
            if (otherCardDetails.size() < kDetailsShown) otherCardDetails.push_back(scene + ": " + line);
        }
        // Lines beginning "click " count as wrong targets.
        wrongTargets += line.rfind("click ", 0) == 0;
        // At most 20 detail lines are kept over the whole run; the counts above still cover every
        // line.
        if (details.size() < kDetailsShown) details.push_back(scene + ": " + line);
    }
}

void ReadCheckRun::Print() const {
    std::printf("read-check: scenes %d, mismatches %d\n", scenes, mismatched);
    if (!byField.empty()) {
        std::string fields;
        for (const auto& [field, count] : byField) fields += (fields.empty() ? "" : ", ") + field + " " + std::to_string(count);
        std::printf("  misread: %s; cards read as another card: %d\n", fields.c_str(), otherCards);
    }
    for (const std::string& line : details) std::printf("  %s\n", line.c_str());
}
