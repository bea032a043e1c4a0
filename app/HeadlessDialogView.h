#pragma once

#include <functional>
#include <map>

#include "app/DialogView.h"
#include "platform/virtual/VirtualDesktop.h"

// The main dialog on the virtual desktop: a window with its four buttons as
// child windows, and every text, skin and state kept for the caller to read.
class HeadlessDialogView : public DialogView {
public:
    HeadlessDialogView(VirtualDesktop& desktop, Point topLeft);
    ~HeadlessDialogView() override;
    HeadlessDialogView(const HeadlessDialogView&) = delete;
    HeadlessDialogView& operator=(const HeadlessDialogView&) = delete;

    // Told of every slot text as it is set.
    std::function<void(int slot, const std::string& text)> onSlotText;

    const std::string& SlotText(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
    const ButtonSkin& Skin(int id) { return skins_[id]; }
    bool Enabled(int id) { return !disabled_[id]; }
    bool Shown(int id) { return !hidden_[id]; }
    const std::string& ControlText(int id) { return texts_[id]; }
    bool Topmost() const { return topmost_; }
    bool InTray() const { return inTray_; }
    const std::string& DisplayedState() const { return state_; }
    const ActionList& DisplayedActions() const { return actions_; }
    // The screen point in the middle of a control, for pressing it.
    Point ControlCentre(int id);

    WindowHandle Window() override { return window_; }
    WindowHandle ControlWindow(int id) override;
    void SetSlotText(int slot, const std::string& text, bool repaint) override;
    void SetButtonSkin(int id, const ButtonSkin& skin) override { skins_[id] = skin; }
    void EnableControl(int id, bool enabled) override { disabled_[id] = !enabled; }
    void ShowControl(int id, bool shown) override { hidden_[id] = !shown; }
    void SetControlText(int id, const std::string& text) override { texts_[id] = text; }
    Rect ControlRect(int id) override { return rects_[id]; }
    Point ClientSize() override;
    void MoveControl(int id, const Rect& rect) override;
    Rect WindowRect() override;
    void SetWindowRect(const Rect& rect) override;
    void SetClientSize(const Point& size) override;
    void SetTopmost(bool topmost) override;
    void Invalidate() override {}
    void HideToTray() override;
    void DisplayState(const std::string& state, const GameContext&) override { state_ = state; }
    void DisplayActions(const ActionList& actions) override { actions_ = actions; }

private:
    VirtualDesktop& desktop_;
    WindowHandle window_ = 0;
    std::map<int, WindowHandle> buttons_;
    std::array<std::string, 5> slots_;
    std::map<int, ButtonSkin> skins_;
    std::map<int, bool> disabled_;
    std::map<int, bool> hidden_;
    std::map<int, std::string> texts_;
    std::map<int, Rect> rects_;
    bool topmost_ = false;
    bool inTray_ = false;
    std::string state_;
    ActionList actions_;
};
