#pragma once

#include <array>
#include <string>

#include "engine/ActionCodes.h"
#include "platform/PlatformTypes.h"
#include "res/ResourceIds.h"
#include "state/GameContext.h"

// The main dialog's controls, by their template ids.
namespace control {
constexpr int kAutoPlay = IDC_AUTOPLAY;
constexpr int kShowHint = IDC_SHOW_HINT;
constexpr int kPlayHint = IDC_PLAY_HINT;
constexpr int kCollapse = IDC_COLLAPSE;
constexpr int kDisplay = IDC_DISPLAY;
constexpr int kTicker = IDC_TICKER;
}  // namespace control

// A button's four bitmaps: normal, mouse over, pressed, disabled.
using ButtonSkin = std::array<int, 4>;

// The skinned dialog's text lines.
enum TextSlot : int { kStatusSlot = 0, kClockSlot = 1, kMatchesSlot = 2, kWonSlot = 3, kTokensSlot = 4 };

// How far Collapse has shrunk the dialog.
enum class CollapseState { Full = 0, Half = 1, Folded = 2 };

// What the main dialog's controller needs of its window: the skinned
// dialog on Windows, a headless stand-in on the virtual desktop. Positions
// are client pixels.
class DialogView {
public:
    virtual ~DialogView() = default;

    virtual WindowHandle Window() = 0;
    virtual WindowHandle ControlWindow(int id) = 0;
    virtual void SetSlotText(int slot, const std::string& text, bool repaint) = 0;
    virtual void SetButtonSkin(int id, const ButtonSkin& skin) = 0;
    virtual void EnableControl(int id, bool enabled) = 0;
    virtual void ShowControl(int id, bool shown) = 0;
    virtual void SetControlText(int id, const std::string& text) = 0;
    virtual Rect ControlRect(int id) = 0;
    virtual Point ClientSize() = 0;
    virtual void MoveControl(int id, const Rect& rect) = 0;
    // The dialog's window rectangle, in screen pixels.
    virtual Rect WindowRect() = 0;
    virtual void SetWindowRect(const Rect& rect) = 0;
    // Sizes the window, where it stands and raised, so that its client area
    // has this size whatever frame, caption, menu and font the system gives it.
    virtual void SetClientSize(const Point& size) = 0;
    virtual void SetTopmost(bool topmost) = 0;
    // Redraws the dialog after its look changed.
    virtual void Invalidate() = 0;
    // Hides the dialog and shows the tray icon in its place.
    virtual void HideToTray() = 0;

    // The hint display panel: the table as scanned, and the suggestion.
    virtual void DisplayState(const std::string& state, const GameContext& game) = 0;
    virtual void DisplayActions(const ActionList& actions) = 0;
};
