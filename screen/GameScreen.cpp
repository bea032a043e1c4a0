#include "screen/GameScreen.h"

#include <algorithm>
#include <cctype>

#include "recog/CaptureState.h"
#include "recog/PixelHelpers.h"
#include "res/PictureIds.h"
#include "screen/AreaSearch.h"
#include "screen/ElementEntries.h"
#include "state/ProcessState.h"
#include "state/ScanResults.h"

AreaSearchState g_areaSearch;
[[maybe_unused]] const bool kAreaSearchReset = ResetsToDefault(g_areaSearch);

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

constexpr std::uint32_t kZoomResetDelay = 3000;

struct AnchorPicture {
    std::span<const int> ids;  // alternates, in search order
    int tolerance;
    int kind;
    bool lobbyBar;  // taken only beside the lobby's dark text and orange mark
};

constexpr std::span<const int> One(const int& id) { return {&id, 1}; }

// In search order.
constexpr AnchorPicture kAnchors[] = {
    {picture::kLobbyBarEdge, 35, 11, true},         {One(picture::kAnchorKind1), 25, 1, false},
    {One(picture::kAnchorKind2), 25, 2, false},    {One(picture::kAnchorKind3), 25, 3, false},
    {One(picture::kAnchorKind4), 25, 4, false},    {picture::kAnchorKind5, 25, 5, false},
    {One(picture::kAnchorKind6), 25, 6, false},    {One(picture::kAnchorKind7), 25, 7, false},
    {picture::kAnchorKind8, 25, 8, false},         {One(picture::kAnchorKind9), 25, 9, false},
    {One(picture::kAnchorKind10), 25, 10, false},  {One(picture::kAnchorResults), 25, 10, false},
    {picture::kAnchorKind11, 25, 11, false},       {picture::kAnchorKind12, 25, 12, false},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Contains(const std::string& text, const std::string& word, bool matchCase) {
    return matchCase ? text.find(word) != std::string::npos : Lower(text).find(Lower(word)) != std::string::npos;
}

}  // namespace

GameScreen::GameScreen(const Platform& platform)
    : platform_(platform), capture_(platform.windows, platform.screen), textRecog_(capture_, platform.services) {}

GameScreen::~GameScreen() { g_capture.WindowSnapshot.Clear(); }

bool GameScreen::IsPrimaryButtonDown(bool secondary) {
    const bool swapped = platform_.input.GetSystemMetrics(win::kSmSwapButton) != 0;
    const int vk = swapped != secondary ? win::kVkRButton : win::kVkLButton;
    return (platform_.input.GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool GameScreen::IsGameWindowForeground() {
    return HasGameArea() && platform_.windows.GetForegroundWindow() == gameWindow_;
}

void GameScreen::BringGameWindowToFront() { platform_.windows.SetForegroundWindow(gameWindow_); }

std::vector<WindowHandle> GameScreen::CandidateWindows() {
    WindowManager& w = platform_.windows;
    std::vector<WindowHandle> candidates;
    for (WindowHandle window : w.EnumWindows()) {
        if (!w.IsWindowVisible(window) || (w.GetWindowLongA(window, win::kGwlStyle) & win::kWsMinimize)) continue;
        const std::string title = w.GetWindowTextA(window).substr(0, 250);
        const std::string className = w.GetClassNameA(window).substr(0, 100);
        if (title.empty() || title.find("Microsoft Store") != std::string::npos) continue;
        const bool skipped = std::any_of(std::begin(kSkippedClasses), std::end(kSkippedClasses),
                                         [&](const char* c) { return className.find(c) != std::string::npos; });
        if (skipped) continue;
        Rect r;
        if (!w.GetWindowRect(window, r) || r.Width() <= 450 || r.Height() <= 400) continue;
        candidates.push_back(window);
    }
    return candidates;
}

WindowHandle GameScreen::TopLevelAncestor(WindowHandle window) {
    WindowManager& w = platform_.windows;
    const WindowHandle desktop = w.GetDesktopWindow();
    for (WindowHandle parent = w.GetParent(window); parent && parent != desktop; parent = w.GetParent(window)) {
        window = parent;
    }
    return window;
}

bool GameScreen::FindGameWindow() {
    WindowManager& w = platform_.windows;
    gameWindow_ = 0;
    const WindowHandle remembered = g_areaSearch.RememberedGameWindow;
    if (remembered && w.IsWindow(remembered) && w.IsWindowVisible(remembered) && !w.IsIconic(remembered) &&
        remembered != w.GetDesktopWindow()) {
        gameWindow_ = remembered;
        return true;
    }
    for (WindowHandle window : CandidateWindows()) {
        if (window == ownWindow_ || window == w.GetDesktopWindow()) continue;
        gameWindow_ = window;
        if (anchor_.x != 0 || anchor_.y != 0) {
            Rect r;
            w.GetWindowRect(window, r);
            // Keep the window only if the anchor's pixel on screen is really its own.
            const Point onScreen{r.left + anchor_.x, r.top + anchor_.y};
            if (!g_areaSearch.RememberedGameWindow && TopLevelAncestor(w.WindowFromPoint(onScreen)) == window) {
                g_areaSearch.RememberedGameWindow = window;
            }
            if (g_areaSearch.RememberedGameWindow != window) {
                gameWindow_ = 0;
                g_areaSearch.RememberedGameWindow = 0;
                return false;
            }
        }
        break;
    }
    return gameWindow_ != 0;
}

WindowHandle GameScreen::FindChildWindowByTitle(WindowHandle parent, const std::vector<std::string>& required,
                                                const std::vector<std::string>& excluded, bool matchCase) {
    for (WindowHandle child : platform_.windows.EnumChildWindows(parent)) {
        const std::string title = platform_.windows.GetWindowTextA(child).substr(0, 16768);
        if (title.empty()) continue;
        const bool hasAll = std::all_of(required.begin(), required.end(),
                                        [&](const std::string& word) { return Contains(title, word, matchCase); });
        const bool hasNone = std::none_of(excluded.begin(), excluded.end(),
                                          [&](const std::string& word) { return Contains(title, word, matchCase); });
        if (hasAll && hasNone) return child;
    }
    return 0;
}

// Ctrl+0 once per new browser window, when it has been in front for a while,
// so the pictures match pixel for pixel.
void GameScreen::ResetZoomIfOwed(std::uint32_t now) {
    if (!g_areaSearch.ZoomResetPending || platform_.windows.GetForegroundWindow() != gameWindow_ ||
        now - g_areaSearch.changeTime < kZoomResetDelay) {
        return;
    }
    g_areaSearch.ZoomResetPending = false;
    if (!platform_.windows.IsBrowserWindow(gameWindow_)) return;
    const InputRecord keys[] = {InputRecord::Key(win::kVkControl, false), InputRecord::Key(win::kVk0, false),
                                InputRecord::Key(win::kVk0, true), InputRecord::Key(win::kVkControl, true)};
    for (const InputRecord& key : keys) platform_.input.SendInput(&key, 1);
}

ElementRect GameScreen::PhaseRect(int w, int h) const {
    const Point p = g_areaSearch.LastAreaPoint;
    switch (g_areaSearch.AreaSearchPhase) {
        case 1: return {0, 0, w / 2, h / 2};
        case 2: return {w / 2, 0, w, h / 2};
        case 3: return {0, h / 2, w / 2, h};
        case 4: return {w / 2, h / 2, w, h};
        case 5: return {w / 2 - 30, 0, w / 2 + 30, h};
        case 6: return {0, h / 2 - 30, w, h / 2 + 30};
        default: return {p.x - 25, p.y - 25, p.x + 25, p.y + 25};
    }
}

bool GameScreen::Search(int id, int tolerance, const ElementRect& area, Point& found) {
    g_capture.MatchTolerance = tolerance;
    const bool hit = capture_.FindTemplate(gameWindow_, id, found, area.left, area.top, area.right, area.bottom);
    g_capture.MatchTolerance = 0;
    return hit;
}

// The kind 11 anchor is only taken beside dark text and an orange mark.
bool GameScreen::KindElevenColoursPass(Point p) {
    const bool dark = capture_.CountColour(gameWindow_, 0x212121, p.x + 35, p.y - 8, p.x + 140, p.y + 10, 5) >= 50 ||
                      capture_.CountColour(gameWindow_, 0x000000, p.x + 35, p.y - 8, p.x + 140, p.y + 10, 5) >= 50;
    if (!dark) return false;
    return capture_.CountColour(gameWindow_, 0x0096FF, p.x + 20, p.y + 12, p.x + 30, p.y + 28, 35) >= 10 ||
           capture_.CountColour(gameWindow_, 0x0096FF, p.x + 20, p.y - 23, p.x + 30, p.y - 7, 35) >= 10;
}

bool GameScreen::FindAnchor(const ElementRect& area, int width) {
    for (const AnchorPicture& anchor : kAnchors) {
        Point p;
        bool found = false;
        int id = 0;
        for (int candidate : anchor.ids) {
            if (found) continue;
            found = Search(candidate, anchor.tolerance, area, p);
            id = candidate;
        }
        if (!found) continue;
        if (anchor.lobbyBar) {
            if (!KindElevenColoursPass(p)) continue;
            if (p.x < width / 3) g_areaSearch.AnchorInLeftThird = true;
        }
        g_areaSearch.LastAreaPoint = p;
        anchor_ = id == picture::kAnchorResults ? Point{p.x + 122, p.y + 6} : p;
        InitElementRects();
        g_scan.ScreenKind = anchor.kind;
        if (anchor.kind == 8) {
            g_scan.PlusLayout = true;
            // Without the bidding box the plus layout shows play: kind 10.
            Point unused;
            if (!Search(picture::kNoTrumpB, 25, elementRects_[EntryNoTrumpB], unused)) g_scan.ScreenKind = 10;
        }
        g_areaSearch.AreaLocked = true;
        return true;
    }
    return false;
}

bool GameScreen::LocateGameArea() {
    g_scan.PlusLayout = false;
    g_scan.ScreenKind = 0;
    if (IsPrimaryButtonDown()) return g_areaSearch.AreaLocked;
    if (!FindGameWindow()) {
        g_areaSearch.AreaLocked = false;
        anchor_ = Point{};
        return false;
    }
    Rect r;
    platform_.windows.GetWindowRect(gameWindow_, r);
    const std::uint32_t now = platform_.clock.GetTickCount();
    const Rect& last = g_areaSearch.lastWindowRect;
    if (r.Width() != last.Width() || r.Height() != last.Height()) g_areaSearch.AreaLocked = false;
    g_areaSearch.lastWindowRect = r;
    if (!g_areaSearch.searchedBefore) {
        g_areaSearch.searchedBefore = true;
        g_areaSearch.changeTime = now;
    }
    if (gameWindow_ != g_areaSearch.lastWindow) {
        g_areaSearch.AreaLocked = false;
        g_areaSearch.ZoomResetPending = true;
        g_areaSearch.changeTime = now;
    }
    ResetZoomIfOwed(now);
    g_areaSearch.lastWindow = gameWindow_;
    if (++g_areaSearch.AreaSearchPhase >= 7) g_areaSearch.AreaSearchPhase = 1;
    if (g_areaSearch.AreaLocked) g_areaSearch.AreaSearchPhase = 7;
    const ElementRect area = PhaseRect(r.Width(), r.Height());
    capture_.SnapshotWindow(gameWindow_, g_capture.WindowSnapshot);
    g_areaSearch.AnchorInLeftThird = false;
    if (FindAnchor(area, r.Width())) return true;
    anchor_ = Point{};
    g_areaSearch.AreaLocked = false;
    return false;
}

void GameScreen::InitElementRects() {
    const int X = anchor_.x, Y = anchor_.y;
    for (int i = 0; i <= 55; ++i) elementRects_[i] = ElementRect{0, 10, 0, 10};
    struct Entry {
        int index, left, top, right, bottom;
    };
    const Entry entries[] = {
        {13, X - 14, Y - 125, X + 353, Y + 117}, {14, X + 6, Y - 118, X + 352, Y + 129},
        {15, X + 233, Y - 16, X + 261, Y + 12},  {24, X - 364, Y - 74, X + 9, Y + 137},
        {30, X + 90, Y + 117, X + 310, Y + 209}, {31, X + 278, Y - 57, X + 374, Y - 25},
        {32, X + 295, Y + 55, X + 397, Y + 100}, {33, X + 163, Y + 202, X + 289, Y + 240},
        {34, X + 218, Y + 166, X + 259, Y + 188}, {35, X + 212, Y + 279, X + 264, Y + 299},
        {36, X + 223, Y + 201, X + 251, Y + 229}, {37, X + 223, Y + 201, X + 251, Y + 229},
        {38, X + 223, Y + 201, X + 251, Y + 229}, {39, X + 223, Y + 201, X + 251, Y + 229},
        {40, X + 243, Y + 325, X + 332, Y + 355}, {41, X + 183, Y + 88, X + 209, Y + 115},
        {42, X + 214, Y + 88, X + 240, Y + 114}, {43, X + 245, Y + 87, X + 272, Y + 114},
        {44, X + 277, Y + 88, X + 300, Y + 113}, {45, X + 73, Y + 135, X + 236, Y + 179},
        {46, X - 95, Y - 132, X - 52, Y - 119},  {47, X - 147, Y - 132, X - 104, Y - 119},
        {48, X - 199, Y - 132, X - 156, Y - 120}, {49, X - 254, Y - 133, X - 207, Y - 119},
        {50, X + 33, Y - 143, X + 123, Y - 120}, {51, X + 217, Y - 98, X + 253, Y - 80},
        {52, X - 282, Y + 22, X - 153, Y + 74},  {53, X - 340, Y - 224, X + 65, Y - 142},
        {54, X - 402, Y - 20, X - 284, Y + 6},   {55, X - 24, Y - 21, X + 96, Y + 24},
    };
    for (const Entry& e : entries) elementRects_[e.index] = ElementRect{e.left, e.top, e.right, e.bottom};
    seatNumberAreas_ = {ElementRect{X - 120, Y + 23, X - 91, Y + 31}, ElementRect{X + 199, Y - 98, X + 228, Y - 90},
                        ElementRect{X + 270, Y + 23, X + 299, Y + 31}, ElementRect{X + 99, Y + 244, X + 228, Y + 252}};
}
