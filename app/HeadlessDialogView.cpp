#include "app/HeadlessDialogView.h"

#include "app/DialogLayout.h"
#include "app/VesperDisplay.h"

namespace {

// The template's places of the buttons and the panel; no frame, so the
// client area is the skin's size.
struct ControlPlace {
    int id;
    const char* text;
    Rect rect;
};
constexpr ControlPlace kControls[] = {
    {control::kShowHint, "Show Hint", ButtonRect(control::kShowHint)},
    {control::kPlayHint, "Play Hint", ButtonRect(control::kPlayHint)},
    {control::kAutoPlay, "AutoPlay", ButtonRect(control::kAutoPlay)},
    {control::kCollapse, "Collapse", ButtonRect(control::kCollapse)},
    {control::kDisplay, "", {kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight}},
};

}  // namespace

HeadlessDialogView::HeadlessDialogView(VirtualDesktop& desktop, Point topLeft) : desktop_(desktop) {
    WindowToCreate desc;
    desc.title = "Bridge Vesper 1.1 - Pogo version";
    desc.className = "#32770";
    desc.rect = Rect{topLeft.x, topLeft.y, topLeft.x + kSkinWidth, topLeft.y + kSkinHeight};
    window_ = desktop_.CreateWindow(desc);
    for (const ControlPlace& c : kControls) {
        rects_[c.id] = c.rect;
        texts_[c.id] = c.text;
        if (c.id == control::kDisplay) continue;
        WindowToCreate button;
        button.title = c.text;
        button.className = "Button";
        button.style = win::kWsVisible | win::kWsChild;
        button.parent = window_;
        button.rect = c.rect;
        buttons_[c.id] = desktop_.CreateWindow(button);
    }
}

HeadlessDialogView::~HeadlessDialogView() { desktop_.DestroyWindow(window_); }

WindowHandle HeadlessDialogView::ControlWindow(int id) {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? 0 : it->second;
}

Point HeadlessDialogView::ControlCentre(int id) {
    const Rect w = WindowRect();
    const Rect& r = rects_[id];
    return Point{w.left + (r.left + r.right) / 2, w.top + (r.top + r.bottom) / 2};
}

void HeadlessDialogView::SetSlotText(int slot, const std::string& text, bool) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
    if (slots_[static_cast<std::size_t>(slot)] != text && onSlotText) onSlotText(slot, text);
    slots_[static_cast<std::size_t>(slot)] = text;
}

void HeadlessDialogView::MoveControl(int id, const Rect& rect) {
    rects_[id] = rect;
    if (const WindowHandle button = ControlWindow(id)) desktop_.MoveWindow(button, rect);
}

Rect HeadlessDialogView::WindowRect() {
    Rect r;
    desktop_.GetWindowRect(window_, r);
    return r;
}

Point HeadlessDialogView::ClientSize() {
    const Rect r = WindowRect();
    return Point{r.Width(), r.Height()};
}

void HeadlessDialogView::SetWindowRect(const Rect& rect) { desktop_.MoveWindow(window_, rect); }

// A virtual window has no frame: its client is the whole window.
void HeadlessDialogView::SetClientSize(const Point& size) {
    const Rect r = WindowRect();
    SetWindowRect(Rect{r.left, r.top, r.left + size.x, r.top + size.y});
}

void HeadlessDialogView::SetTopmost(bool topmost) {
    topmost_ = topmost;
    desktop_.SetWindowPos(window_, topmost ? win::kHwndTopmost : win::kHwndNoTopmost, 0, 0, 0, 0,
                          win::kSwpNoMove | win::kSwpNoSize);
}

void HeadlessDialogView::HideToTray() {
    desktop_.ShowWindow(window_, win::kSwHide);
    inTray_ = true;
}
