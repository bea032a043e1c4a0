#include "app/MainDialog.h"

#include <cstdio>

#include "app/DialogLayout.h"
#include "app/MatchStatistics.h"
#include "app/VesperDisplay.h"
#include "config/Links.h"
#include "config/Settings.h"
#include "pack/PicturePack.h"
#include "platform/ModulePath.h"
#include "state/StateString.h"

namespace {

constexpr std::uint32_t kMonitorPeriod = 500;
constexpr std::uint32_t kFirstAutoPlayStep = 500;
constexpr std::uint32_t kAutoPlayPeriod = 600;
constexpr std::uint32_t kClockPeriod = 1000;
constexpr std::uint32_t kClockEnableDelay = 60000;
constexpr std::uint32_t kFrontCheck = 500;
constexpr std::uint32_t kFrontGrace = 3000;
constexpr std::uint32_t kHoldToStop = 3000;
constexpr float kHoldMoveLimit = 15.0f;
constexpr std::uint32_t kPlayHintSettle = 500;
// A decision that waits on a card the pictures in use cannot read yet.
constexpr const char* kStillLearningStatus = "Still learning this game's cards: play this one yourself";

constexpr ButtonSkin kAutoPlayOffSkin = {150, 151, 152, 164};
constexpr ButtonSkin kAutoPlayOnSkin = {153, 154, 155, 159};
constexpr ButtonSkin kShowHintSkin = {147, 148, 149, 163};
constexpr ButtonSkin kPlayHintSkin = {144, 145, 146, 162};
constexpr ButtonSkin kCollapseSkin = {138, 139, 140, 160};
constexpr ButtonSkin kExpandSkin = {141, 142, 143, 161};

// Collapse: the buttons move up by these, the dialog gets as much shorter.
constexpr int kFirstCollapse = 188;
constexpr int kSecondCollapse = 225;
constexpr int kFullCollapse = kFirstCollapse + kSecondCollapse;
constexpr int kPanelTopShift = 9;
constexpr int kPanelBottomShift = 203;

constexpr std::uint32_t kPlayTimeLimits[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};

Rect Shifted(Rect r, int top, int bottom) { return Rect{r.left, r.top + top, r.right, r.bottom + bottom}; }

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(const Platform& platform, DialogView& view)
    : m_platform(platform),
      m_view(view),
      m_expert(platform.clock, platform.random),
      m_engine(m_game, &m_expert),
      m_screen(platform, m_game),
      m_mouse(platform, m_screen, m_game) {}

CBaseTemplateDlg::~CBaseTemplateDlg() { m_platform.pump.KillTimers(*this); }

bool CBaseTemplateDlg::OnInitDialog() {
    m_collapseState = CollapseState::Full;
    m_view.SetButtonSkin(control::kShowHint, kShowHintSkin);
    m_view.SetButtonSkin(control::kPlayHint, kPlayHintSkin);
    SetAutoPlayLook(false);
    SetCollapseLook(false);
    m_screen.SetOwnWindow(m_view.Window());
    m_platform.random.SeedAtStart();
    LoadSettings();
    const ReaderPack pack = LoadPicturePack(m_platform.services.GetModuleFileNameA());
    m_screen.UsePack(pack.pieces, pack.glyphs);
    m_view.SetTopmost(m_game.settings.AlwaysOnTop);
    if (m_game.settings.AlwaysOnTop) m_platform.windows.SetForegroundWindow(m_view.Window());
    PlayStartSound();
    m_clockEnabled = false;
    m_hintReady = true;
    m_scanReady = true;
    m_view.SetSlotText(kMatchesSlot, "Matches: 0", true);
    LayOutWindow();
    m_platform.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
    m_platform.pump.SetTimer(*this, timer::kClockEnable, kClockEnableDelay);
    return true;
}

// Everything in the skin's pixels, whatever the template's dialog units came
// to with this system's dialog font and resolution: the client is exactly
// the skin, the panel, buttons and strip where the skin has room for them.
void CBaseTemplateDlg::LayOutWindow() {
    m_view.MoveControl(control::kDisplay, Rect{kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight});
    m_view.SetClientSize(Point{kSkinWidth, kSkinHeight});
    // The strip keeps to the bottom corner of the window as finally sized.
    const Point client = m_view.ClientSize();
    m_view.MoveControl(control::kTicker, TickerRect(client.x, client.y));
    for (int id : {control::kShowHint, control::kPlayHint, control::kAutoPlay, control::kCollapse}) {
        m_view.MoveControl(id, ButtonRect(id));
    }
}

void CBaseTemplateDlg::LoadSettings() {
    const std::string module = m_platform.services.GetModuleFileNameA();
    UseSettings(::LoadSettings(module));
    m_links = LoadLinks(module);
}

void CBaseTemplateDlg::UseSettings(const SettingsValues& settings) {
    m_game.settings = settings;
    m_mode.playAgain = settings.AlwaysPlayAgain;
}

void CBaseTemplateDlg::PlayStartSound() {
    const SettingsValues& settings = m_game.settings;
    if (!settings.PlaySoundOnStart2 || settings.SoundFile.empty()) return;
    m_platform.services.PlaySoundFile(ResolveSoundPath(settings.SoundFile, m_platform.services.GetModuleFileNameA()));
}

void CBaseTemplateDlg::OnTimer(std::uintptr_t id) {
    switch (id) {
        case timer::kMinimizeToTray:
            m_platform.pump.KillTimer(*this, id);
            m_view.HideToTray();
            break;
        case timer::kMonitor: MonitorTick(); break;
        case timer::kAutoPlayStep: AutoPlayTimer(); break;
        case timer::kPlayTime:
            m_platform.pump.KillTimer(*this, id);
            m_mode.playAgain = false;
            break;
        case timer::kClock: ShowElapsedTime(); break;
        case timer::kClockEnable:
            m_platform.pump.KillTimer(*this, id);
            m_clockEnabled = true;
            break;
        case timer::kKeepFront: KeepInFront(); break;
        default: break;
    }
}

bool CBaseTemplateDlg::BugReportOpen() { return m_platform.windows.FindWindowA("libBRDlg", "Send Bug Report") != 0; }

void CBaseTemplateDlg::MonitorTick() {
    m_platform.pump.KillTimer(*this, timer::kMonitor);
    if (!BugReportOpen()) {
        if (m_screen.HasGameArea() || m_screen.LocateGameArea()) {
            MonitorStep();
        } else if (!m_screen.HasGameWindow()) {
            m_view.SetSlotText(kStatusSlot, "Game Not Found", true);
        } else if (!m_screen.HasGameArea()) {
            m_view.SetSlotText(kStatusSlot, SearchStatus(), true);
        }
    }
    m_platform.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
}

// The pictures were taken at another display scale than the game is drawn
// at, and a whole search of the window found no game: they cannot match.
bool CBaseTemplateDlg::ScaleUnfit() const {
    return !m_screen.HasGameArea() && m_screen.SearchedEverywhere() && !m_screen.AreaSearch().ZoomResetPending &&
           m_game.scan.ScalePercent != m_screen.PicturesScalePercent();
}

std::string CBaseTemplateDlg::ScaleStatus() const {
    return "Game drawn at " + std::to_string(m_game.scan.ScalePercent) + " %: capture a picture pack at this scale";
}

std::string CBaseTemplateDlg::SearchStatus() const {
    if (ScaleUnfit()) return ScaleStatus();
    return m_screen.AreaSearch().ZoomResetPending ? "searching for game area" : "Searching for game area";
}

// Scans, counts and shows the table; the state string.
std::string CBaseTemplateDlg::ScanAndShow() {
    const std::string state = m_screen.ScanScreen();
    m_lastState = state;
    UpdateStatistics(state, m_screen, m_view, m_statistics);
    m_view.DisplayState(state, m_game);
    return state;
}

void CBaseTemplateDlg::MonitorStep() {
    bool cardsUnread = false;
    if (m_scanReady) {
        m_scanReady = false;
        const Decision decision = m_engine.DecideActions(ScanAndShow(), m_mode);
        if (m_game.settings.AlwaysHint) m_view.DisplayActions(decision.actions);
        cardsUnread = decision.cardsUnread;
        m_scanReady = true;
    }
    m_view.SetSlotText(kStatusSlot, cardsUnread ? kStillLearningStatus : "Monitoring game...", true);
}

void CBaseTemplateDlg::AutoPlayTimer() {
    m_platform.pump.KillTimer(*this, timer::kAutoPlayStep);
    if (m_hintReady && m_scanReady) AutoPlayStep();
    if (!m_screen.HasGameWindow() && m_mode.autoPlay) ToggleAutoPlay();
    ButtonHoldOverride();
    if (m_mode.autoPlay) m_platform.pump.SetTimer(*this, timer::kAutoPlayStep, kAutoPlayPeriod);
}

// Holding the button still for 3 s anywhere but on the AutoPlay button stops AutoPlay.
void CBaseTemplateDlg::ButtonHoldOverride() {
    const std::uint32_t now = m_platform.clock.GetTickCount();
    if (!m_holdStarted) {
        m_holdStarted = true;
        m_holdStart = now;
    }
    if (!m_screen.IsPrimaryButtonDown() || !m_mode.autoPlay) {
        m_holdStart = now;
        return;
    }
    Point cursor;
    m_platform.input.GetCursorPos(cursor);
    if (PointDistance(cursor, m_holdAnchor) > kHoldMoveLimit) {
        m_holdAnchor = cursor;
        m_holdStart = now;
    }
    if (now - m_holdStart >= kHoldToStop &&
        m_platform.windows.WindowFromPoint(cursor) != m_view.ControlWindow(control::kAutoPlay)) {
        ToggleAutoPlay();
    }
}

void CBaseTemplateDlg::AutoPlayStep() {
    m_scanReady = false;
    const std::string state = ScanAndShow();
    m_view.SetSlotText(kStatusSlot, ScaleUnfit() ? ScaleStatus() : "Playing...", true);
    if (!m_mode.playAgain &&
        (IsFound(state, PosPlayTypeButton) || IsFound(state, PosMainButton))) {
        ToggleAutoPlay();
        m_scanReady = true;
        return;
    }
    m_hintReady = false;
    const Decision decision = m_engine.DecideActions(state, m_mode);
    // AutoPlay stays on and goes on once the card is read.
    if (decision.cardsUnread) m_view.SetSlotText(kStatusSlot, kStillLearningStatus, true);
    m_hintReady = m_mouse.CarryOutActions(decision, m_mode);
    m_scanReady = true;
}

void CBaseTemplateDlg::ShowElapsedTime() {
    if (!m_clockEnabled) return;
    const std::uint32_t seconds = (m_platform.clock.GetTickCount() - m_autoPlayStart) / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    m_view.SetSlotText(kClockSlot, text, true);
}

void CBaseTemplateDlg::KeepInFront() {
    m_platform.pump.KillTimer(*this, timer::kKeepFront);
    if (m_screen.IsGameWindowForeground() || m_screen.IsPrimaryButtonDown()) {
        m_platform.pump.SetTimer(*this, timer::kKeepFront, kFrontCheck);
    } else if (!m_frontGraceUsed) {
        m_frontGraceUsed = true;
        m_platform.pump.SetTimer(*this, timer::kKeepFront, kFrontGrace);
    } else {
        m_screen.BringGameWindowToFront();
        m_frontGraceUsed = false;
        m_platform.pump.SetTimer(*this, timer::kKeepFront, kFrontCheck);
    }
}

void CBaseTemplateDlg::ToggleAutoPlay() {
    // Play Hint holds the AutoPlay flag for its own click: the user's command
    // waits until the hint is played.
    if (m_mode.playingHint) {
        m_autoPlayAsked = !m_autoPlayAsked;
        return;
    }
    if (!m_mode.autoPlay && !m_screen.LocateGameArea()) return;
    m_mode.autoPlay = !m_mode.autoPlay;
    MessagePump& pump = m_platform.pump;
    if (m_mode.autoPlay) {
        if (!m_mode.playingHint) m_mouse.NudgePointer();
        pump.KillTimer(*this, timer::kMonitor);
        pump.SetTimer(*this, timer::kAutoPlayStep, kFirstAutoPlayStep);
        StartPlayTimeLimit();
        m_autoPlayStart = m_platform.clock.GetTickCount();
        pump.SetTimer(*this, timer::kClock, kClockPeriod);
    } else {
        pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
        for (std::uintptr_t id : {timer::kAutoPlayStep, timer::kPlayTime, timer::kClock, timer::kKeepFront}) {
            pump.KillTimer(*this, id);
        }
    }
    if (HasTimeLimit(m_game.settings.PlayTime)) m_mode.playAgain = true;
    if (m_mode.autoPlay) {
        if (!m_screen.IsGameWindowForeground()) m_screen.BringGameWindowToFront();
        pump.SetTimer(*this, timer::kKeepFront, kFrontCheck);
    }
    SetAutoPlayLook(m_mode.autoPlay);
}

void CBaseTemplateDlg::StartPlayTimeLimit() {
    const int playTime = m_game.settings.PlayTime;
    if (playTime == kNoTimeLimit) {
        m_platform.pump.KillTimer(*this, timer::kPlayTime);
    } else if (HasTimeLimit(playTime)) {
        m_platform.pump.SetTimer(*this, timer::kPlayTime, kPlayTimeLimits[playTime]);
    }
}

void CBaseTemplateDlg::ShowHint() {
    if (!m_screen.HasGameArea() || m_mode.autoPlay || !m_scanReady || !m_hintReady) return;
    m_platform.pump.KillTimer(*this, timer::kMonitor);
    m_scanReady = false;
    const Decision decision = m_engine.DecideActions(ScanAndShow(), m_mode);
    m_view.DisplayActions(decision.actions);
    if (decision.cardsUnread) m_view.SetSlotText(kStatusSlot, kStillLearningStatus, true);
    m_scanReady = true;
    m_platform.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
}

void CBaseTemplateDlg::PlayHint() {
    if (!m_screen.HasGameArea() || m_mode.autoPlay || !m_hintReady || !m_scanReady) return;
    m_platform.pump.KillTimer(*this, timer::kMonitor);
    m_hintReady = false;
    m_mode.autoPlay = true;
    m_mode.playingHint = true;
    if (!m_screen.IsGameWindowForeground()) m_screen.BringGameWindowToFront();
    m_mouse.PumpingWait(kPlayHintSettle);
    if (!m_closing) {
        const Decision decision = m_engine.DecideActions(ScanAndShow(), m_mode);
        if (decision.cardsUnread) m_view.SetSlotText(kStatusSlot, kStillLearningStatus, true);
        m_mouse.CarryOutActions(decision, m_mode);
    }
    m_mode.autoPlay = false;
    m_mode.playingHint = false;
    m_hintReady = true;
    if (m_closing) return;
    m_platform.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
    if (m_autoPlayAsked) {
        m_autoPlayAsked = false;
        ToggleAutoPlay();
    }
}

void CBaseTemplateDlg::OnClose() {
    m_closing = true;
    // The hint's action list stops at its next step without the flag.
    if (m_mode.playingHint) {
        m_mode.autoPlay = false;
        return;
    }
    if (m_mode.autoPlay) ToggleAutoPlay();
}

void CBaseTemplateDlg::MoveButtons(int dy) {
    for (int id : {control::kAutoPlay, control::kShowHint, control::kPlayHint, control::kCollapse}) {
        m_view.MoveControl(id, Shifted(m_view.ControlRect(id), dy, dy));
    }
}

void CBaseTemplateDlg::ToggleCollapse() {
    Rect window = m_view.WindowRect();
    const Rect panel = m_view.ControlRect(control::kDisplay);
    m_backgroundOffset = kFullCollapse;
    switch (m_collapseState) {
        case CollapseState::Full:
            m_backgroundOffset = kFirstCollapse;
            MoveButtons(-kFirstCollapse);
            m_view.MoveControl(control::kDisplay, Shifted(panel, -kPanelTopShift, -kPanelBottomShift));
            window.bottom -= kFirstCollapse;
            m_collapseState = CollapseState::Half;
            break;
        case CollapseState::Half:
            m_view.ShowControl(control::kDisplay, false);
            MoveButtons(-kSecondCollapse);
            window.bottom -= kSecondCollapse;
            m_view.EnableControl(control::kShowHint, false);
            m_view.SetControlText(control::kCollapse, "Expand");
            m_collapseState = CollapseState::Folded;
            break;
        case CollapseState::Folded:
            m_view.ShowControl(control::kDisplay, true);
            MoveButtons(kFullCollapse);
            m_view.MoveControl(control::kDisplay, Shifted(panel, kPanelTopShift, kPanelBottomShift));
            window.bottom += kFullCollapse;
            m_view.EnableControl(control::kShowHint, !m_mode.autoPlay);
            m_view.SetControlText(control::kCollapse, "Collapse");
            m_collapseState = CollapseState::Full;
            break;
    }
    m_view.SetWindowRect(window);
    SetCollapseLook(m_collapseState == CollapseState::Folded);
}

void CBaseTemplateDlg::SetAutoPlayLook(bool on) {
    m_view.SetButtonSkin(control::kAutoPlay, on ? kAutoPlayOnSkin : kAutoPlayOffSkin);
    m_view.EnableControl(control::kShowHint, !on && m_collapseState == CollapseState::Full);
    m_view.EnableControl(control::kPlayHint, !on);
    m_view.Invalidate();
}

void CBaseTemplateDlg::SetCollapseLook(bool collapsed) {
    m_view.SetButtonSkin(control::kCollapse, collapsed ? kExpandSkin : kCollapseSkin);
    m_view.Invalidate();
}
