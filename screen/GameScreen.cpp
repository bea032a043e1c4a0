/*
 * Finds the top-level window that shows the game and, inside it, the anchor: a picture whose found
 * centre, shifted by a scaled offset for the results picture, fixes every element's search area
 * and click target. LocateGameArea drives each pass: it clears the scan's kind, picks the window,
 * records resizes and window changes in the shared area-search state, sets the scale from the
 * pictures in use, sends an owed zoom reset, and then searches one region. While unlocked, the
 * passes go through phases 1 to 6 (quarters, then middle bands); a found anchor locks the area,
 * and phase 7 then searches only around the last anchor point.
 */
#include "screen/GameScreen.h"

#include <algorithm>
#include <cctype>

#include "res/PictureIds.h"
#include "screen/ElementEntries.h"
#include "screen/GameLayout.h"

namespace {

// Window classes that never show the game.
constexpr const char* kSkippedClasses[] = {
    "ThumbnailClass", "Button", "Shell_TrayWnd", "Progman", "SysListView32", "SHELLDLL_DefView", "SysHeader",
    "CabinetWClass", "Desktop User Picture", "DV2ControlHost", "SideBar", "tooltips_class", "WorkerW",
    "Internet Explorer_Hidden", "ComboLBox", "ThumbnailStackClass", "#32770", "libBRDlg", "TCallMonitorForm",
    "HwndWrapper", "WindowsForms", "ACMON", "YahooBuddyMain", "ROCKETDOCK", "wndclass NumLock OSD",
    "BasicWindow", "TStarForm", "RfFloatingBar", "TForm1", "Afx:0000000000400000:0", "CompatWindowDesktop",
    "StartMenuSearchPane", "MagnifierWindow", "SymHTMLDialog", "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass", "OSKMainClass", "CisMainWizard", "OtakuSoftware", "Qt5QWindow"};

// Compared with the difference of two GetTickCount values; unsigned subtraction keeps the wait
// correct across a tick wrap.
constexpr std::uint32_t kZoomResetDelay = 3000;

// One anchor candidate: its alternate pictures, a tolerance that Search scales, and the screen
// kind written to the scan on a hit.
struct AnchorPicture {
    std::span<const int> ids;  // alternates, in search order
    int tolerance;
    ScreenKind kind;
    bool lobbyBar;  // taken only beside the lobby's dark text and orange mark
};

// The span points at `id` itself, so `id` must outlive the span; the picture constants used in
// kAnchors do.
constexpr std::span<const int> One(const int& id) { return {&id, 1}; }

// In search order.
constexpr AnchorPicture kAnchors[] = {
    {picture::kLobbyBarEdge, 35, ScreenKind::Lobby, true},
    {One(picture::kAnchorBlueCorner), 25, ScreenKind::BlueCorner, false},
    {One(picture::kAnchorRedEdge), 25, ScreenKind::RedEdge, false},
    {One(picture::kAnchorGreyDisc), 25, ScreenKind::GreyDisc, false},
    {One(picture::kAnchorSmallRedEdge), 25, ScreenKind::SmallRedEdge, false},
    {picture::kAnchorGreenDisc, 25, ScreenKind::GreenDisc, false},
    {One(picture::kAnchorGoldEdge), 25, ScreenKind::GoldEdge, false},
    {One(picture::kAnchorWhiteCorner), 25, ScreenKind::WhiteCorner, false},
    {picture::kAnchorBiddingB, 25, ScreenKind::BiddingB, false},
    {One(picture::kAnchorBiddingA), 25, ScreenKind::BiddingA, false},
    {One(picture::kAnchorPlayOrResults), 25, ScreenKind::PlayOrResults, false},
    {One(picture::kAnchorResults), 25, ScreenKind::PlayOrResults, false},
    {picture::kAnchorLobby, 25, ScreenKind::Lobby, false},
    {picture::kAnchorYellowBar, 25, ScreenKind::YellowBar, false},
};

}  // namespace

GameScreen::GameScreen(const Platform& platform, GameContext& game)
    : platform_(platform), game_(game), capture_(platform.windows, platform.screen),
      textRecog_(platform.services) {}

// The same pieces go to the capture, so template searches use the pack's pictures; the next
// LocateGameArea takes its scale from them through PicturesScalePercent.
void GameScreen::UsePack(ReaderPiecesHandle pieces, GlyphTableHandle glyphs) {
    pieces_ = std::move(pieces);
    capture_.UsePieces(pieces_);
    textRecog_.UseTable(std::move(glyphs));
}

bool GameScreen::IsPrimaryButtonDown(bool secondary) {
    const bool swapped = platform_.input.GetSystemMetrics(win::kSmSwapButton) != 0;
    // With swapped buttons the primary is the right one, and `secondary` flips the choice again:
    // swapped and not secondary gives true != false, so the right button.
    const int vk = swapped != secondary ? win::kVkRButton : win::kVkLButton;
    // The high bit of GetAsyncKeyState is set while the key is held.
    return (platform_.input.GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool GameScreen::IsGameWindowForeground() {
    // True only when an anchor is known as well, not just a window.
    return HasGameArea() && platform_.windows.GetForegroundWindow() == gameWindow_;
}

void GameScreen::BringGameWindowToFront() { platform_.windows.SetForegroundWindow(gameWindow_); }

std::vector<WindowHandle> GameScreen::CandidateWindows() {
    WindowManager& w = platform_.windows;
    std::vector<WindowHandle> candidates;
    for (WindowHandle window : w.EnumWindows()) {
        if (!w.IsWindowVisible(window) || (w.GetWindowLongA(window, win::kGwlStyle) & win::kWsMinimize)) continue;
        // Only the first 250 and 100 characters are matched below.
        const std::string title = w.GetWindowTextA(window).substr(0, 250);
        const std::string className = w.GetClassNameA(window).substr(0, 100);
        if (title.empty() || title.find("Microsoft Store") != std::string::npos) continue;
        // Matched as substrings, so a skipped name also excludes any class that contains it.
        const bool skipped = std::any_of(std::begin(kSkippedClasses), std::end(kSkippedClasses),
                                         [&](const char* c) { return className.find(c) != std::string::npos; });
        if (skipped) continue;
        // Too small to show the game, at the scale of the window's monitor.
        const PageScale scale(ScalePercentOf(w.GetDpiForWindow(window)));
        Rect r;
        // The size limits are scaled by the window's own display scale, not the pictures' scale.
        if (!w.GetWindowRect(window, r) || r.Width() <= scale(450) || r.Height() <= scale(400)) continue;
        candidates.push_back(window);
    }
    return candidates;
}

WindowHandle GameScreen::TopLevelAncestor(WindowHandle window) {
    WindowManager& w = platform_.windows;
    const WindowHandle desktop = w.GetDesktopWindow();
    // Climbs parents until there is none or the parent is the desktop; the last window before that
    // is returned.
    for (WindowHandle parent = w.GetParent(window); parent && parent != desktop; parent = w.GetParent(window)) {
        window = parent;
    }
    return window;
}

bool GameScreen::FindGameWindow() {
    WindowManager& w = platform_.windows;
    gameWindow_ = 0;
    // A remembered window that is still valid is reused without the anchor check below.
    const WindowHandle remembered = areaSearch_.RememberedGameWindow;
    if (remembered && w.IsWindow(remembered) && w.IsWindowVisible(remembered) && !w.IsIconic(remembered) &&
        remembered != w.GetDesktopWindow()) {
        gameWindow_ = remembered;
        return true;
    }
    for (WindowHandle window : CandidateWindows()) {
        if (window == ownWindow_ || window == w.GetDesktopWindow()) continue;
        gameWindow_ = window;
        // With no known anchor, the first eligible candidate is kept unchecked; the loop never
        // tries a second one.
        if (anchor_.x != 0 || anchor_.y != 0) {
            Rect r;
            w.GetWindowRect(window, r);
            // Keep the window only if the anchor's pixel on screen is really its own.
            const Point onScreen{r.left + anchor_.x, r.top + anchor_.y};
            // The anchor is an offset from the window's top-left, so the hit-test runs on its
            // screen point.
            if (!areaSearch_.RememberedGameWindow && TopLevelAncestor(w.WindowFromPoint(onScreen)) == window) {
                areaSearch_.RememberedGameWindow = window;
            }
            // A remembered window that failed the checks above is dropped here unless it is this
            // candidate, so the next call confirms a candidate afresh.
            if (areaSearch_.RememberedGameWindow != window) {
                gameWindow_ = 0;
                areaSearch_.RememberedGameWindow = 0;
                return false;
            }
        }
        break;
    }
    return gameWindow_ != 0;
}

// Ctrl+0 once per new browser window, when it has been in front for a while,
// so the pictures match pixel for pixel.
void GameScreen::ResetZoomIfOwed(std::uint32_t now) {
    if (!areaSearch_.ZoomResetPending || platform_.windows.GetForegroundWindow() != gameWindow_ ||
        now - areaSearch_.changeTime < kZoomResetDelay) {
        return;
    }
    // Cleared before the browser check, so a non-browser window never retries the reset.
    areaSearch_.ZoomResetPending = false;
    if (!platform_.windows.IsBrowserWindow(gameWindow_)) return;
    // Control's records wrap both of 0's records and are sent one per call in this order.
    const InputRecord keys[] = {InputRecord::Key(win::kVkControl, false), InputRecord::Key(win::kVk0, false),
                                InputRecord::Key(win::kVk0, true), InputRecord::Key(win::kVkControl, true)};
    for (const InputRecord& key : keys) platform_.input.SendInput(&key, 1);
}

ElementRect GameScreen::PhaseRect(int w, int h) const {
    const Point p = areaSearch_.LastAreaPoint;
    // Example for an 800 by 600 window: phase 2 gives {400, 0, 800, 300}; phase 5 gives a
    // full-height band centred on x = 400.
    switch (areaSearch_.AreaSearchPhase) {
        case 1: return {0, 0, w / 2, h / 2};
        case 2: return {w / 2, 0, w, h / 2};
        case 3: return {0, h / 2, w / 2, h};
        case 4: return {w / 2, h / 2, w, h};
        case 5: return {w / 2 - scale_(layout::kMiddleBand), 0, w / 2 + scale_(layout::kMiddleBand), h};
        case 6: return {0, h / 2 - scale_(layout::kMiddleBand), w, h / 2 + scale_(layout::kMiddleBand)};
        // Phase 7, the locked search, looks only within the scaled box around the last anchor
        // point.
        default: return scale_.Around(p, layout::kAroundLastAnchor);
    }
}

bool GameScreen::Search(int id, int tolerance, const ElementRect& area, Point& found) {
    // The tolerance is adjusted by the scale before the template search of the given area.
    return capture_.FindTemplate(gameWindow_, id, scale_.PictureTolerance(tolerance), found, area.left, area.top,
                                 area.right, area.bottom);
}

// The lobby bar's anchor is only taken beside dark text and an orange mark.
bool GameScreen::LobbyBarColoursPass(Point p) {
    const auto count = [&](ColorRef colour, int tolerance, const ElementRect& r) {
        return capture_.CountColour(gameWindow_, colour, r.left, r.top, r.right, r.bottom, tolerance);
    };
    const int ink = scale_.InkTolerance(5);
    const ElementRect text = scale_.Around(p, layout::kLobbyBarText);
    // Either dark grey or black may make up the text; either needs the same scaled pixel count.
    const bool dark = count(0x212121, ink, text) >= scale_.Pixels(50) || count(0x000000, ink, text) >= scale_.Pixels(50);
    if (!dark) return false;
    // The orange mark's tolerance stays unscaled, unlike the ink's.
    return count(0x0096FF, 35, scale_.Around(p, layout::kLobbyBarMarkBelow)) >= scale_.Pixels(10) ||
           count(0x0096FF, 35, scale_.Around(p, layout::kLobbyBarMarkAbove)) >= scale_.Pixels(10);
}

bool GameScreen::FindAnchor(const ElementRect& area, int width) {
    for (const AnchorPicture& anchor : kAnchors) {
        Point p;
        bool found = false;
        int id = 0;
        // Alternates are tried in order until one hits; `id` keeps the one that hit.
        for (int candidate : anchor.ids) {
            if (found) continue;
            found = Search(candidate, anchor.tolerance, area, p);
            id = candidate;
        }
        if (!found) continue;
        if (anchor.lobbyBar) {
            // A lobby bar that fails the colour test falls through to the next anchor in kAnchors.
            if (!LobbyBarColoursPass(p)) continue;
            // Set only for the lobby bar; LocateGameArea clears it before every search.
            if (p.x < width / 3) areaSearch_.AnchorInLeftThird = true;
        }
        areaSearch_.LastAreaPoint = p;
        const Point offset = id == picture::kAnchorResults ? layout::kResultsAnchorPicture : Point{};
        // Example at a scale that leaves offsets unchanged: the results picture found at (500,
        // 300) gives an anchor at (622, 306).
        anchor_ = Point{p.x - scale_(offset.x), p.y - scale_(offset.y)};
        // Must come before the BiddingB check, which searches searchAreas_[EntryNoTrumpB].
        InitElementRects();
        game_.scan.Kind = anchor.kind;
        if (anchor.kind == ScreenKind::BiddingB) {
            game_.scan.PlusLayout = true;
            // Without the bidding box the plus layout shows play: kind 10.
            Point unused;
            if (!Search(picture::kNoTrumpB, 25, searchAreas_[EntryNoTrumpB], unused)) {
                game_.scan.Kind = ScreenKind::PlayOrResults;
            }
        }
        areaSearch_.AreaLocked = true;
        return true;
    }
    return false;
}

// A resized window unlocks the area; a new one starts the search and owes
// the zoom reset. The window's display scale is taken on every search.
void GameScreen::NoteWindow(const Rect& r, std::uint32_t now) {
    const Rect& last = areaSearch_.lastWindowRect;
    // Only the size is compared, so moving the window keeps the lock.
    if (r.Width() != last.Width() || r.Height() != last.Height()) areaSearch_.AreaLocked = false;
    areaSearch_.lastWindowRect = r;
    if (!areaSearch_.searchedBefore) {
        areaSearch_.searchedBefore = true;
        areaSearch_.changeTime = now;
    }
    if (gameWindow_ != areaSearch_.lastWindow) {
        areaSearch_.AreaLocked = false;
        areaSearch_.ZoomResetPending = true;
        areaSearch_.changeTime = now;
        areaSearch_.failedSearches = 0;
    }
    areaSearch_.lastWindow = gameWindow_;
    game_.scan.ScalePercent = ScalePercentOf(platform_.windows.GetDpiForWindow(gameWindow_));
}

bool GameScreen::LocateGameArea() {
    // Cleared on every call, so any early return leaves the scan with NoArea.
    game_.scan.PlusLayout = false;
    game_.scan.Kind = ScreenKind::NoArea;
    // While the button is held, nothing is searched and the earlier lock state is reported.
    if (IsPrimaryButtonDown()) return areaSearch_.AreaLocked;
    if (!FindGameWindow()) {
        areaSearch_.AreaLocked = false;
        anchor_ = Point{};
        return false;
    }
    Rect r;
    platform_.windows.GetWindowRect(gameWindow_, r);
    const std::uint32_t now = platform_.clock.GetTickCount();
    NoteWindow(r, now);
    // Set before PhaseRect and FindAnchor, which both scale layout offsets.
    scale_ = PageScale(PicturesScalePercent());
    ResetZoomIfOwed(now);
    // The phase wraps after 6; after a lock it is 7, so the first unlocked pass becomes 8 and
    // restarts at 1.
    if (++areaSearch_.AreaSearchPhase >= 7) areaSearch_.AreaSearchPhase = 1;
    if (areaSearch_.AreaLocked) areaSearch_.AreaSearchPhase = 7;
    const ElementRect area = PhaseRect(r.Width(), r.Height());
    // Each fresh snapshot goes to the watcher with the window's display scale.
    if (capture_.SnapshotWindow(gameWindow_) && pictureWatcher_) pictureWatcher_(capture_.Snapshot(), game_.scan.ScalePercent);
    areaSearch_.AnchorInLeftThird = false;
    if (FindAnchor(area, r.Width())) {
        areaSearch_.failedSearches = 0;
        return true;
    }
    // Consecutive failures only; SearchedEverywhere compares this count with the phase count.
    ++areaSearch_.failedSearches;
    anchor_ = Point{};
    areaSearch_.AreaLocked = false;
    return false;
}

void GameScreen::InitElementRects() {
    // Every position gets a placeholder first; only the entries listed in kSearchAreas are then
    // placed around the anchor.
    for (int i = 0; i < kStateLength; ++i) searchAreas_[i] = ElementRect{0, 10, 0, 10};
    for (const layout::Area& area : layout::kSearchAreas) searchAreas_[area.entry] = scale_.Around(anchor_, area.box);
    // Each click target starts as the clickable form of its search area.
    std::transform(searchAreas_.begin(), searchAreas_.end(), clickTargets_.begin(),
                   [this](const ElementRect& area) { return scale_.Clickable(area); });
    for (int seat = 0; seat < 4; ++seat) seatNumberAreas_[seat] = scale_.Around(anchor_, layout::kSeatNumberAreas[seat]);
}
