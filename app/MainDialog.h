#pragma once

#include <cstdint>
#include <string>

#include "app/DialogView.h"
#include "app/MatchStatistics.h"
#include "config/Links.h"
#include "engine/Engine.h"
#include "engine/ExpertPlay.h"
#include "input/MouseActions.h"
#include "platform/MessagePump.h"
#include "platform/Platform.h"
#include "screen/GameScreen.h"
#include "state/GameContext.h"

// The main dialog's timers.
namespace timer {
constexpr std::uintptr_t kMinimizeToTray = 103;
constexpr std::uintptr_t kMonitor = 104;
constexpr std::uintptr_t kAutoPlayStep = 105;
constexpr std::uintptr_t kPlayTime = 106;
constexpr std::uintptr_t kClock = 107;
constexpr std::uintptr_t kClockEnable = 108;
constexpr std::uintptr_t kKeepFront = 109;
}  // namespace timer

// The main dialog without its drawing: start-up, the monitoring cycle,
// the hint and AutoPlay commands and Collapse. It owns the game's context,
// the engine and the game screen, and drives its window through a DialogView.
class CBaseTemplateDlg : public TimerSink {
public:
    CBaseTemplateDlg(const Platform& platform, DialogView& view);
    ~CBaseTemplateDlg() override;
    CBaseTemplateDlg(const CBaseTemplateDlg&) = delete;
    CBaseTemplateDlg& operator=(const CBaseTemplateDlg&) = delete;

    bool OnInitDialog();
    // Reads the settings file anew, as at start and after the options dialog's OK.
    void LoadSettings();
    // Plays by these settings from now on, AutoPlay's play-again as they choose.
    void UseSettings(const SettingsValues& settings);
    void OnTimer(std::uintptr_t id) override;

    // The button commands.
    void ToggleAutoPlay();
    void ShowHint();
    void PlayHint();
    // The dialog is closing: AutoPlay stops, and a hint being played ends
    // where it stands (its waits pump messages, and so run the close).
    void OnClose();
    void ToggleCollapse();
    void StartPlayTimeLimit();

    void MonitorStep();
    void AutoPlayStep();

    GameScreen& Screen() { return m_screen; }
    MouseActions& Mouse() { return m_mouse; }
    const GameContext& Game() const { return game_; }
    GameContext& Game() { return game_; }
    const LinkValues& Links() const { return links_; }
    const MatchStatistics& Statistics() const { return statistics_; }
    bool IsAutoPlayOn() const { return mode_.autoPlay; }
    bool IsPlayingHint() const { return mode_.playingHint; }
    bool PlaysAgain() const { return mode_.playAgain; }
    CollapseState Collapse() const { return collapseState_; }
    int BackgroundOffset() const { return backgroundOffset_; }
    // The state string of the last scan, whatever made it; empty before the first.
    const std::string& LastState() const { return lastState_; }

private:
    void MonitorTick();
    void AutoPlayTimer();
    void ButtonHoldOverride();
    void KeepInFront();
    void ShowElapsedTime();
    void SetAutoPlayLook(bool on);
    void SetCollapseLook(bool collapsed);
    void PlayStartSound();
    void LayOutWindow();
    void MoveButtons(int dy);
    bool BugReportOpen();
    std::string ScanAndShow();
    bool ScaleUnfit() const;
    std::string ScaleStatus() const;
    // The status while the window shows no game area: why, where it is known.
    std::string SearchStatus() const;

    const Platform& platform_;
    DialogView& view_;
    GameContext game_;
    LinkValues links_;
    PlayMode mode_;
    MatchStatistics statistics_;
    ExpertPlayer m_expert;
    Engine m_engine;
    GameScreen m_screen;
    MouseActions m_mouse;
    bool m_clockEnabled = false;
    bool m_hintReady = false;
    bool m_scanReady = false;
    bool autoPlayAsked_ = false;  // the AutoPlay button was pressed during a Play Hint
    bool closing_ = false;
    std::uint32_t m_autoPlayStart = 0;  // tick count when AutoPlay was last switched on

    CollapseState collapseState_ = CollapseState::Full;
    int backgroundOffset_ = 0;

    std::string lastState_;
    Point holdAnchor_;
    std::uint32_t holdStart_ = 0;
    bool holdStarted_ = false;
    bool frontGraceUsed_ = false;
};
