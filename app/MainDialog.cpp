#include "app/MainDialog.h"

#include <cstdio>

#include "app/DialogLayout.h"
#include "app/MatchStatistics.h"
#include "app/VesperDisplay.h"
#include "config/Links.h"
#include "config/Settings.h"
#include "pack/PicturePack.h"
#include "platform/ModulePath.h"
#include "res/PictureTable.h"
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
    : platform_(platform),
      view_(view),
      m_expert(platform.clock, platform.random),
      m_engine(game_, &m_expert),
      m_screen(platform, game_),
      m_mouse(platform, m_screen, game_) {}

CBaseTemplateDlg::~CBaseTemplateDlg() { platform_.pump.KillTimers(*this); }

bool CBaseTemplateDlg::OnInitDialog() {
    collapseState_ = CollapseState::Full;
    view_.SetButtonSkin(control::kShowHint, kShowHintSkin);
    view_.SetButtonSkin(control::kPlayHint, kPlayHintSkin);
    SetAutoPlayLook(false);
    SetCollapseLook(false);
    m_screen.SetOwnWindow(view_.Window());
    platform_.random.SeedAtStart();
    LoadSettings();
    const ReaderPack pack = LoadPicturePack(platform_.services.GetModuleFileNameA());
    m_screen.UsePack(pack.pieces, pack.glyphs);
    view_.SetTopmost(game_.settings.AlwaysOnTop);
    if (game_.settings.AlwaysOnTop) platform_.windows.SetForegroundWindow(view_.Window());
    PlayStartSound();
    m_clockEnabled = false;
    m_hintReady = true;
    m_scanReady = true;
    view_.SetSlotText(kMatchesSlot, "Matches: 0", true);
    LayOutWindow();
    platform_.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
    platform_.pump.SetTimer(*this, timer::kClockEnable, kClockEnableDelay);
    return true;
}

// Everything in the skin's pixels, whatever the template's dialog units came
// to with this system's dialog font and resolution: the client is exactly
// the skin, the panel, buttons and strip where the skin has room for them.
void CBaseTemplateDlg::LayOutWindow() {
    view_.MoveControl(control::kDisplay, Rect{kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight});
    view_.SetClientSize(Point{kSkinWidth, kSkinHeight});
    // The strip keeps to the bottom corner of the window as finally sized.
    const Point client = view_.ClientSize();
    view_.MoveControl(control::kTicker, TickerRect(client.x, client.y));
    for (int id : {control::kShowHint, control::kPlayHint, control::kAutoPlay, control::kCollapse}) {
        view_.MoveControl(id, ButtonRect(id));
    }
}

void CBaseTemplateDlg::LoadSettings() {
    const std::string module = platform_.services.GetModuleFileNameA();
    UseSettings(::LoadSettings(module));
    links_ = LoadLinks(module);
}

void CBaseTemplateDlg::UseSettings(const SettingsValues& settings) {
    game_.settings = settings;
    mode_.playAgain = settings.AlwaysPlayAgain;
}

void CBaseTemplateDlg::PlayStartSound() {
    const SettingsValues& settings = game_.settings;
    if (!settings.PlaySoundOnStart2 || settings.SoundFile.empty()) return;
    platform_.services.PlaySoundFile(ResolveSoundPath(settings.SoundFile, platform_.services.GetModuleFileNameA()));
}

void CBaseTemplateDlg::OnTimer(std::uintptr_t id) {
    switch (id) {
        case timer::kMinimizeToTray:
            platform_.pump.KillTimer(*this, id);
            view_.HideToTray();
            break;
        case timer::kMonitor: MonitorTick(); break;
        case timer::kAutoPlayStep: AutoPlayTimer(); break;
        case timer::kPlayTime:
            platform_.pump.KillTimer(*this, id);
            mode_.playAgain = false;
            break;
        case timer::kClock: ShowElapsedTime(); break;
        case timer::kClockEnable:
            platform_.pump.KillTimer(*this, id);
            m_clockEnabled = true;
            break;
        case timer::kKeepFront: KeepInFront(); break;
        default: break;
    }
}

bool CBaseTemplateDlg::BugReportOpen() { return platform_.windows.FindWindowA("libBRDlg", "Send Bug Report") != 0; }

void CBaseTemplateDlg::MonitorTick() {
    platform_.pump.KillTimer(*this, timer::kMonitor);
    if (!BugReportOpen()) {
        if (m_screen.HasGameArea() || m_screen.LocateGameArea()) {
            MonitorStep();
        } else if (!m_screen.HasGameWindow()) {
            view_.SetSlotText(kStatusSlot, "Game Not Found", true);
        } else if (!m_screen.HasGameArea()) {
            view_.SetSlotText(kStatusSlot, SearchStatus(), true);
        }
    }
    platform_.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
}

// The pictures were taken at another display scale than the game is drawn
// at, and a whole search of the window found no game: they cannot match.
bool CBaseTemplateDlg::ScaleUnfit() const {
    return !m_screen.HasGameArea() && m_screen.SearchedEverywhere() && !m_screen.AreaSearch().ZoomResetPending &&
           game_.scan.ScalePercent != m_screen.PicturesScalePercent();
}

std::string CBaseTemplateDlg::ScaleStatus() const {
    return "Game drawn at " + std::to_string(game_.scan.ScalePercent) + " %: capture a picture pack at this scale";
}

std::string CBaseTemplateDlg::SearchStatus() const {
    if (ScaleUnfit()) return ScaleStatus();
    return m_screen.AreaSearch().ZoomResetPending ? "searching for game area" : "Searching for game area";
}

// Scans, counts and shows the table; the state string.
std::string CBaseTemplateDlg::ScanAndShow() {
    const std::string state = m_screen.ScanScreen();
    lastState_ = state;
    UpdateStatistics(state, m_screen, view_, statistics_);
    view_.DisplayState(state, game_);
    return state;
}

void CBaseTemplateDlg::MonitorStep() {
    bool cardsUnread = false;
    if (m_scanReady) {
        m_scanReady = false;
        const Decision decision = m_engine.DecideActions(ScanAndShow(), mode_);
        if (game_.settings.AlwaysHint) view_.DisplayActions(decision.actions);
        cardsUnread = decision.cardsUnread;
        m_scanReady = true;
    }
    view_.SetSlotText(kStatusSlot, cardsUnread ? kStillLearningStatus : "Monitoring game...", true);
}

void CBaseTemplateDlg::AutoPlayTimer() {
    platform_.pump.KillTimer(*this, timer::kAutoPlayStep);
    if (m_hintReady && m_scanReady) AutoPlayStep();
    if (!m_screen.HasGameWindow() && mode_.autoPlay) ToggleAutoPlay();
    ButtonHoldOverride();
    if (mode_.autoPlay) platform_.pump.SetTimer(*this, timer::kAutoPlayStep, kAutoPlayPeriod);
}

// Holding the button still for 3 s anywhere but on the AutoPlay button stops AutoPlay.
void CBaseTemplateDlg::ButtonHoldOverride() {
    const std::uint32_t now = platform_.clock.GetTickCount();
    if (!holdStarted_) {
        holdStarted_ = true;
        holdStart_ = now;
    }
    if (!m_screen.IsPrimaryButtonDown() || !mode_.autoPlay) {
        holdStart_ = now;
        return;
    }
    Point cursor;
    platform_.input.GetCursorPos(cursor);
    if (PointDistance(cursor, holdAnchor_) > kHoldMoveLimit) {
        holdAnchor_ = cursor;
        holdStart_ = now;
    }
    if (now - holdStart_ >= kHoldToStop &&
        platform_.windows.WindowFromPoint(cursor) != view_.ControlWindow(control::kAutoPlay)) {
        ToggleAutoPlay();
    }
}

void CBaseTemplateDlg::AutoPlayStep() {
    m_scanReady = false;
    const std::string state = ScanAndShow();
    view_.SetSlotText(kStatusSlot, ScaleUnfit() ? ScaleStatus() : "Playing...", true);
    if (!mode_.playAgain &&
        (IsFound(state, PosPlayTypeButton) || IsFound(state, PosMainButton))) {
        ToggleAutoPlay();
        m_scanReady = true;
        return;
    }
    m_hintReady = false;
    const Decision decision = m_engine.DecideActions(state, mode_);
    // AutoPlay stays on and goes on once the card is read.
    if (decision.cardsUnread) view_.SetSlotText(kStatusSlot, kStillLearningStatus, true);
    m_hintReady = m_mouse.CarryOutActions(decision, mode_);
    m_scanReady = true;
}

void CBaseTemplateDlg::ShowElapsedTime() {
    if (!m_clockEnabled) return;
    const std::uint32_t seconds = (platform_.clock.GetTickCount() - m_autoPlayStart) / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    view_.SetSlotText(kClockSlot, text, true);
}

void CBaseTemplateDlg::KeepInFront() {
    platform_.pump.KillTimer(*this, timer::kKeepFront);
    if (m_screen.IsGameWindowForeground() || m_screen.IsPrimaryButtonDown()) {
        platform_.pump.SetTimer(*this, timer::kKeepFront, kFrontCheck);
    } else if (!frontGraceUsed_) {
        frontGraceUsed_ = true;
        platform_.pump.SetTimer(*this, timer::kKeepFront, kFrontGrace);
    } else {
        m_screen.BringGameWindowToFront();
        frontGraceUsed_ = false;
        platform_.pump.SetTimer(*this, timer::kKeepFront, kFrontCheck);
    }
}

void CBaseTemplateDlg::ToggleAutoPlay() {
    // Play Hint holds the AutoPlay flag for its own click: the user's command
    // waits until the hint is played.
    if (mode_.playingHint) {
        autoPlayAsked_ = !autoPlayAsked_;
        return;
    }
    if (!mode_.autoPlay && !m_screen.LocateGameArea()) return;
    mode_.autoPlay = !mode_.autoPlay;
    MessagePump& pump = platform_.pump;
    if (mode_.autoPlay) {
        if (!mode_.playingHint) m_mouse.NudgePointer();
        pump.KillTimer(*this, timer::kMonitor);
        pump.SetTimer(*this, timer::kAutoPlayStep, kFirstAutoPlayStep);
        StartPlayTimeLimit();
        m_autoPlayStart = platform_.clock.GetTickCount();
        pump.SetTimer(*this, timer::kClock, kClockPeriod);
    } else {
        pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
        for (std::uintptr_t id : {timer::kAutoPlayStep, timer::kPlayTime, timer::kClock, timer::kKeepFront}) {
            pump.KillTimer(*this, id);
        }
    }
    if (HasTimeLimit(game_.settings.PlayTime)) mode_.playAgain = true;
    if (mode_.autoPlay) {
        if (!m_screen.IsGameWindowForeground()) m_screen.BringGameWindowToFront();
        pump.SetTimer(*this, timer::kKeepFront, kFrontCheck);
    }
    SetAutoPlayLook(mode_.autoPlay);
}

void CBaseTemplateDlg::StartPlayTimeLimit() {
    const int playTime = game_.settings.PlayTime;
    if (playTime == kNoTimeLimit) {
        platform_.pump.KillTimer(*this, timer::kPlayTime);
    } else if (HasTimeLimit(playTime)) {
        platform_.pump.SetTimer(*this, timer::kPlayTime, kPlayTimeLimits[playTime]);
    }
}

void CBaseTemplateDlg::ShowHint() {
    if (!m_screen.HasGameArea() || mode_.autoPlay || !m_scanReady || !m_hintReady) return;
    platform_.pump.KillTimer(*this, timer::kMonitor);
    m_scanReady = false;
    const Decision decision = m_engine.DecideActions(ScanAndShow(), mode_);
    view_.DisplayActions(decision.actions);
    if (decision.cardsUnread) view_.SetSlotText(kStatusSlot, kStillLearningStatus, true);
    m_scanReady = true;
    platform_.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
}

void CBaseTemplateDlg::PlayHint() {
    if (!m_screen.HasGameArea() || mode_.autoPlay || !m_hintReady || !m_scanReady) return;
    platform_.pump.KillTimer(*this, timer::kMonitor);
    m_hintReady = false;
    mode_.autoPlay = true;
    mode_.playingHint = true;
    if (!m_screen.IsGameWindowForeground()) m_screen.BringGameWindowToFront();
    m_mouse.PumpingWait(kPlayHintSettle);
    if (!closing_) {
        const Decision decision = m_engine.DecideActions(ScanAndShow(), mode_);
        if (decision.cardsUnread) view_.SetSlotText(kStatusSlot, kStillLearningStatus, true);
        m_mouse.CarryOutActions(decision, mode_);
    }
    mode_.autoPlay = false;
    mode_.playingHint = false;
    m_hintReady = true;
    if (closing_) return;
    platform_.pump.SetTimer(*this, timer::kMonitor, kMonitorPeriod);
    if (autoPlayAsked_) {
        autoPlayAsked_ = false;
        ToggleAutoPlay();
    }
}

void CBaseTemplateDlg::OnClose() {
    closing_ = true;
    // The hint's action list stops at its next step without the flag.
    if (mode_.playingHint) {
        mode_.autoPlay = false;
        return;
    }
    if (mode_.autoPlay) ToggleAutoPlay();
}

void CBaseTemplateDlg::MoveButtons(int dy) {
    for (int id : {control::kAutoPlay, control::kShowHint, control::kPlayHint, control::kCollapse}) {
        view_.MoveControl(id, Shifted(view_.ControlRect(id), dy, dy));
    }
}

void CBaseTemplateDlg::ToggleCollapse() {
    Rect window = view_.WindowRect();
    const Rect panel = view_.ControlRect(control::kDisplay);
    backgroundOffset_ = kFullCollapse;
    switch (collapseState_) {
        case CollapseState::Full:
            backgroundOffset_ = kFirstCollapse;
            MoveButtons(-kFirstCollapse);
            view_.MoveControl(control::kDisplay, Shifted(panel, -kPanelTopShift, -kPanelBottomShift));
            window.bottom -= kFirstCollapse;
            collapseState_ = CollapseState::Half;
            break;
        case CollapseState::Half:
            view_.ShowControl(control::kDisplay, false);
            MoveButtons(-kSecondCollapse);
            window.bottom -= kSecondCollapse;
            view_.EnableControl(control::kShowHint, false);
            view_.SetControlText(control::kCollapse, "Expand");
            collapseState_ = CollapseState::Folded;
            break;
        case CollapseState::Folded:
            view_.ShowControl(control::kDisplay, true);
            MoveButtons(kFullCollapse);
            view_.MoveControl(control::kDisplay, Shifted(panel, kPanelTopShift, kPanelBottomShift));
            window.bottom += kFullCollapse;
            view_.EnableControl(control::kShowHint, !mode_.autoPlay);
            view_.SetControlText(control::kCollapse, "Collapse");
            collapseState_ = CollapseState::Full;
            break;
    }
    view_.SetWindowRect(window);
    SetCollapseLook(collapseState_ == CollapseState::Folded);
}

void CBaseTemplateDlg::SetAutoPlayLook(bool on) {
    view_.SetButtonSkin(control::kAutoPlay, on ? kAutoPlayOnSkin : kAutoPlayOffSkin);
    view_.EnableControl(control::kShowHint, !on && collapseState_ == CollapseState::Full);
    view_.EnableControl(control::kPlayHint, !on);
    view_.Invalidate();
}

void CBaseTemplateDlg::SetCollapseLook(bool collapsed) {
    view_.SetButtonSkin(control::kCollapse, collapsed ? kExpandSkin : kCollapseSkin);
    view_.Invalidate();
}
