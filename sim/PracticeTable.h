#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessagePump.h"
#include "platform/virtual/VirtualDesktop.h"
#include "sim/PracticeGame.h"
#include "sim/TableScreen.h"

// The practice table as a browser window of the virtual desktop: it paints
// the game, plays the other seats on its own timer and reacts to clicks. A
// freshly opened window may start zoomed (nothing then matches the pictures)
// until it gets Ctrl+0 while in front.
class PracticeTable : public TimerSink {
public:
    static constexpr const char* kClassName = "Chrome_WidgetWin_1";
    static constexpr const char* kTitle = "Bridge - Pogo Games - Google Chrome";
    static constexpr std::uint32_t kTick = 100;

    struct Options {
        std::uint32_t seed = 1;
        bool layoutB = false;
        bool startZoomed = true;
        int left = 100;
        int top = 60;
        // The window; the table is drawn at its top-left corner.
        int width = kTableWidth;
        int height = kTableHeight;
    };

    PracticeTable(VirtualDesktop& desktop, MessagePump& pump, const Options& options);
    ~PracticeTable() override;
    PracticeTable(const PracticeTable&) = delete;
    PracticeTable& operator=(const PracticeTable&) = delete;

    WindowHandle Window() const { return window_; }
    // Shows this screen, still, in place of the live game; nullopt resumes the game.
    void ShowScene(const std::optional<GameView>& scene);
    PracticeGame& Game() { return game_; }
    bool Zoomed() const { return zoomed_; }

    // What a perfect reader would read now; nothing while zoomed.
    ScreenTruth Truth();

    struct Click {
        Point window;  // window-relative
        int element;
        int detail;
        bool hit;        // landed on an element's area
        bool performed;  // the game took it
        std::string card;  // the card clicked, for a card
        bool secondOfDouble = false;  // the second click of a double click, taken with the first
    };
    const std::vector<Click>& ClickLog() const { return clicks_; }

    void OnTimer(std::uintptr_t id) override;

private:
    const TableScreen& Screen();
    void Paint(DibImage& canvas);
    void OnMouse(const MouseEvent& event);
    void OnKey(const KeyEvent& event);
    Point Unzoomed(Point p) const;
    bool SecondOfDouble(Point window) const;

    VirtualDesktop& desktop_;
    MessagePump& pump_;
    PracticeGame game_;
    WindowHandle window_ = 0;
    bool zoomed_;
    bool controlDown_ = false;
    int screenVersion_ = -1;
    std::optional<GameView> scene_;
    std::unique_ptr<TableScreen> screen_;
    std::vector<Click> clicks_;
    int ticks_ = 0;
    int lastClickTick_ = -100;
};
