#pragma once

#include <memory>
#include <optional>

#include "platform/MessagePump.h"
#include "platform/virtual/VirtualDesktop.h"
#include "sim/TableSession.h"

// The practice table as a browser window of the virtual desktop: it paints
// the game, plays the other seats on its own timer and reacts to clicks and
// to Ctrl+0.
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
        std::shared_ptr<const TableLook> look;  // none: look 1
    };

    PracticeTable(VirtualDesktop& desktop, MessagePump& pump, const Options& options);
    ~PracticeTable() override;
    PracticeTable(const PracticeTable&) = delete;
    PracticeTable& operator=(const PracticeTable&) = delete;

    WindowHandle Window() const { return window_; }
    void ShowScene(const std::optional<GameView>& scene) { session_.ShowScene(scene); }
    PracticeGame& Game() { return session_.Game(); }
    bool Zoomed() const { return session_.Zoomed(); }
    ScreenTruth Truth() { return session_.Truth(); }
    const std::vector<Click>& ClickLog() const { return session_.ClickLog(); }

    void OnTimer(std::uintptr_t id) override;

private:
    VirtualDesktop& desktop_;
    MessagePump& pump_;
    TableSession session_;
    WindowHandle window_ = 0;
};
