#pragma once

#include <memory>
#include <optional>

#include "harness/TableHost.h"
#include "platform/MessagePump.h"
#include "platform/virtual/VirtualDesktop.h"

// The size of a screen that holds the table's window drawn at a display
// scale (in percent) as a 1280 x 1024 screen holds it at 100 %.
inline Point ScreenForScale(int percent) { return Point{1280 * percent / 100, 1024 * percent / 100}; }

// The practice table as a browser window of the virtual desktop: it paints
// the game, plays the other seats on its own timer and reacts to clicks and
// to Ctrl+0, through a host that keeps the table's own tally (no records).
class PracticeTable : public TimerSink {
public:
    static constexpr const char* kClassName = TableSession::kWindowClass;
    static constexpr const char* kTitle = TableSession::kWindowTitle;
    static constexpr std::uint32_t kTick = TableSession::kTick;
    using Click = TableSession::Click;

    struct Options {
        std::uint32_t seed = 1;
        bool layoutB = false;
        bool startZoomed = true;
        int left = 100;
        int top = 60;
        // The window; the table is drawn at its top-left corner.
        int width = kTableWidth;
        int height = kTableHeight;
        // The display scale of the window's monitor: the table drawn at it,
        // and the window that much larger.
        int scalePercent = 100;
        std::shared_ptr<const TableLook> look;  // none: look 1
    };

    PracticeTable(VirtualDesktop& desktop, MessagePump& pump, const Options& options);
    ~PracticeTable() override;
    PracticeTable(const PracticeTable&) = delete;
    PracticeTable& operator=(const PracticeTable&) = delete;

    WindowHandle Window() const { return window_; }
    void ShowScene(const std::optional<GameView>& scene) { host_.Session().ShowScene(scene); }
    PracticeGame& Game() { return host_.Session().Game(); }
    bool Zoomed() const { return host_.Session().Zoomed(); }
    ScreenTruth Truth() { return host_.Session().Truth(); }
    const std::vector<Click>& ClickLog() const { return host_.Session().ClickLog(); }
    const TableTally& Tally() const { return host_.Tally(); }

    void OnTimer(std::uintptr_t id) override;

private:
    VirtualDesktop& desktop_;
    MessagePump& pump_;
    TableHost host_;
    WindowHandle window_ = 0;
};
