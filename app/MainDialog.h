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
    const GameContext& Game() const { return m_game; }
    GameContext& Game() { return m_game; }
    const LinkValues& Links() const { return m_links; }
    const MatchStatistics& Statistics() const { return m_statistics; }
    bool IsAutoPlayOn() const { return m_mode.autoPlay; }
    bool IsPlayingHint() const { return m_mode.playingHint; }
    bool PlaysAgain() const { return m_mode.playAgain; }
    CollapseState Collapse() const { return m_collapseState; }
    int BackgroundOffset() const { return m_backgroundOffset; }
    // The state string of the last scan, whatever made it; empty before the first.
    const std::string& LastState() const { return m_lastState; }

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

    const Platform& m_platform;
    DialogView& m_view;
    GameContext m_game;
    LinkValues m_links;
    PlayMode m_mode;
    MatchStatistics m_statistics;
    ExpertPlayer m_expert;
    Engine m_engine;
    GameScreen m_screen;
    MouseActions m_mouse;
    bool m_clockEnabled = false;
    bool m_hintReady = false;
    bool m_scanReady = false;
    bool m_autoPlayAsked = false;  // the AutoPlay button was pressed during a Play Hint
    bool m_closing = false;
    std::uint32_t m_autoPlayStart = 0;  // tick count when AutoPlay was last switched on

    CollapseState m_collapseState = CollapseState::Full;
    int m_backgroundOffset = 0;

    std::string m_lastState;
    Point m_holdAnchor;
    std::uint32_t m_holdStart = 0;
    bool m_holdStarted = false;
    bool m_frontGraceUsed = false;
};
