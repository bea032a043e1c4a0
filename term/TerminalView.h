#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "app/DialogView.h"

// The main dialog as lines in a terminal: each status text, and the
// matches, won and tokens lines when they change, each after the clock.
// It has no window: the reader never takes it for the game, and the
// controller's moves of its controls change nothing.
class TerminalView : public DialogView {
public:
    explicit TerminalView(std::FILE* out) : out_(out) {}

    WindowHandle Window() override { return 0; }
    WindowHandle ControlWindow(int) override { return 0; }
    void SetSlotText(int slot, const std::string& text, bool repaint) override;
    void SetButtonSkin(int, const ButtonSkin&) override {}
    void EnableControl(int, bool) override {}
    void ShowControl(int, bool) override {}
    void SetControlText(int, const std::string&) override {}
    Rect ControlRect(int) override { return Rect{}; }
    Point ClientSize() override { return Point{}; }
    void MoveControl(int, const Rect&) override {}
    Rect WindowRect() override { return Rect{}; }
    void SetWindowRect(const Rect&) override {}
    void SetClientSize(const Point&) override {}
    void SetTopmost(bool) override {}
    void Invalidate() override {}
    void HideToTray() override {}
    void DisplayState(const std::string&, const GameContext&) override {}
    void DisplayActions(const ActionList&) override {}

private:
    std::FILE* out_;
    std::array<std::string, 5> slots_;
};
