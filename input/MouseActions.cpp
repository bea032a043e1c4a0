/*
 * Turns the engine's list of action codes into mouse input on the game window. CarryOutActions
 * walks the codes, stopping as soon as the play mode or the window's state forbids more clicks,
 * and pauses between clicks with the message loop running. ClickAction looks each code up among
 * the screen's click targets and checks that the rectangle lies inside the window, then
 * ClickInRect moves the pointer with absolute SendInput events. The pointer is read back to
 * confirm it sits on the element over the game window before the press, then returned to where it
 * was. Rectangles are window-relative until WindowToScreen adds the window's top-left corner.
 */
#include "input/MouseActions.h"

#include <algorithm>
#include <cmath>

#include "config/Settings.h"
#include "diag/DebugLog.h"
#include "screen/GameLayout.h"
#include "state/StateString.h"

namespace {

// Pixels of slack around an element: ClickAction needs the widened rectangle to lie in the window,
// and PointerOnTarget accepts a pointer this far outside the element.
constexpr int kSafetyMargin = 3;
// Milliseconds per PlaySpeed unit between two clicks; a PlaySpeed of 3 waits 903 ms.
constexpr std::uint32_t kPlaySpeedStep = 301;

}  // namespace

bool MouseActions::CarryOutActions(const Decision& decision, const PlayMode& mode) {
    const ActionList& actions = decision.actions;
    // Nothing is clicked without a game area, while the user holds the primary button, or for an
    // empty list; true is returned all the same.
    if (!screen_.HasGameArea() || screen_.IsPrimaryButtonDown() || actions.empty()) return true;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const int code = actions[i];
        // A code outside the click-target table is skipped, and the list goes on.
        if (code < 0 || code > kLastActionCode) continue;
        // Each check from here ends the whole list, not only this code. Auto play switched off
        // stops at once. Outside hint play, the main and play-type buttons need playAgain, and
        // every click needs the game window in front.
        if (!mode.autoPlay) break;
        if (!mode.playingHint) {
            if (!mode.playAgain && (code == PosMainButton || code == PosPlayTypeButton)) break;
            if (!screen_.IsGameWindowForeground()) break;
        }
        ClickAction(code, decision.bidLevelOffset);
        // The pause comes only between clicks, not after the last one, and keeps pumping messages
        // meanwhile.
        if (i + 1 < actions.size()) PumpingWait(static_cast<std::uint32_t>(game_.settings.PlaySpeed) * kPlaySpeedStep);
    }
    return true;
}

bool MouseActions::ClickAction(int code, int bidLevelOffset) {
    ElementRect r = screen_.ClickTargets()[static_cast<std::size_t>(code)];
    // Bid-level digits share one target that is shifted right by the scaled step per offset; an
    // offset of 2 moves it by Scale()(2 * kBidLevelStep).
    if (code == PosBidLevelDigit) {
        const int step = screen_.Scale()(layout::kBidLevelStep * bidLevelOffset);
        r.left += step;
        r.right += step;
    }
    const WindowHandle window = screen_.GameWindow();
    // Both corners, widened by the margin, must fall inside the window; otherwise nothing is
    // clicked and false comes back.
    if (!PointInWindow(window, r.left - kSafetyMargin, r.top - kSafetyMargin) ||
        !PointInWindow(window, r.right + kSafetyMargin, r.bottom + kSafetyMargin)) {
        return false;
    }
    // Codes up to kLastCardSlotCode are card slots. Outside the plus layout, a card takes a double
    // click with 20 ms pauses.
    const bool cardInRows = code <= kLastCardSlotCode && !game_.scan.PlusLayout;
    // A card in rows takes a double click.
    const Click click = cardInRows ? Click{Left, true, true, 20, 20} : Click{};
    return ClickInRect(window, r, click);
}

int MouseActions::Pick(int low, int high) { return low + platform_.random.Below(high - low); }

bool MouseActions::ClickInRect(WindowHandle window, const ElementRect& rect, const Click& click) {
    int button = click.button;
    // When the system swaps the mouse buttons, the physical button is the other one, so left and
    // right are exchanged; middle stays.
    if (button != Middle && platform_.input.GetSystemMetrics(win::kSmSwapButton) != 0) {
        button = button == Left ? Right : Left;
    }
    // A point in [left, right) x [top, bottom), chosen by Pick as low + Below(high - low).
    Point p{Pick(rect.left, rect.right), Pick(rect.top, rect.bottom)};
    if (!platform_.windows.IsWindow(window)) return false;
    Point home;
    // The pointer's position is saved before the move so it can be put back after the click.
    if (click.restore) platform_.input.GetCursorPos(home);
    WindowToScreen(window, p);
    MoveMouseTo(p.x, p.y);
    // moveDelay gives the pointer time to arrive before PointerOnTarget reads it back.
    platform_.clock.Sleep(click.moveDelay);
    // Pressed only where the pointer really is on the element: the window may
    // have moved or been covered while it travelled, or the pointer been kept
    // on another monitor.
    if (!PointerOnTarget(window, rect)) {
        WriteDebugLog("click skipped: the pointer is not on the element at (%d, %d)", p.x, p.y);
    } else {
        PressAndRelease(button);
        if (click.doubleClick) {
            platform_.clock.Sleep(10);
            PressAndRelease(button);
        }
    }
    // The pointer goes back even when the press was skipped. True still comes back in that case,
    // since only a vanished window returns false.
    if (click.restore) {
        platform_.clock.Sleep(click.restoreDelay);
        MoveMouseTo(home.x, home.y);
    }
    return true;
}

void MouseActions::PressAndRelease(int button) {
    // Indexed by Button: Left 0, Right 1, Middle 2.
    static constexpr std::uint32_t kDown[] = {win::kMouseEventLeftDown, win::kMouseEventRightDown,
                                              win::kMouseEventMiddleDown};
    static constexpr std::uint32_t kUp[] = {win::kMouseEventLeftUp, win::kMouseEventRightUp, win::kMouseEventMiddleUp};
    const InputRecord down = InputRecord::Mouse(kDown[button]);
    platform_.input.SendInput(&down, 1);
    // The button stays down for 8 plus Below(8) milliseconds before the release.
    platform_.clock.Sleep(static_cast<std::uint32_t>(8 + platform_.random.Below(8)));
    const InputRecord up = InputRecord::Mouse(kUp[button]);
    platform_.input.SendInput(&up, 1);
}

bool MouseActions::ShowsGameWindow(Point screenPoint) {
    WindowManager& w = platform_.windows;
    const WindowHandle under = w.WindowFromPoint(screenPoint);
    // The root ancestor is compared, so a child control of the game window counts, but a window
    // covering the point does not.
    return under && w.GetAncestor(under, win::kGaRoot) == screen_.GameWindow();
}

void MouseActions::MoveMouseTo(int x, int y) {
    InputDevice& in = platform_.input;
    // One monitor: the primary screen's scale. Several: the box around them
    // all, negative coordinates included, which the virtual-desk flag names.
    const bool several = in.GetSystemMetrics(win::kSmCMonitors) > 1;
    // Absolute moves are scaled to 0..65535. On one 1920-wide screen, w = 1919 and x = 960 gives
    // dx = 32784. With several monitors the virtual screen's left and top, which may be negative,
    // are subtracted first.
    const int left = several ? in.GetSystemMetrics(win::kSmXVirtualScreen) : 0;
    const int top = several ? in.GetSystemMetrics(win::kSmYVirtualScreen) : 0;
    const int w = std::max(in.GetSystemMetrics(several ? win::kSmCxVirtualScreen : win::kSmCxScreen) - 1, 1);
    const int h = std::max(in.GetSystemMetrics(several ? win::kSmCyVirtualScreen : win::kSmCyScreen) - 1, 1);
    const int dx = static_cast<int>((x - left) * (65535.0 / w));
    const int dy = static_cast<int>((y - top) * (65535.0 / h));
    const std::uint32_t flags =
        win::kMouseEventMove | win::kMouseEventAbsolute | (several ? win::kMouseEventVirtualDesk : 0);
    const InputRecord move = InputRecord::Mouse(flags, dx, dy);
    in.SendInput(&move, 1);
}

bool MouseActions::PointerOnTarget(WindowHandle window, const ElementRect& rect) {
    // The element, widened by the margin, is converted to screen coordinates so it can be compared
    // with the pointer position.
    Point at, topLeft{rect.left - kSafetyMargin, rect.top - kSafetyMargin},
        bottomRight{rect.right + kSafetyMargin, rect.bottom + kSafetyMargin};
    if (!platform_.input.GetCursorPos(at) || !WindowToScreen(window, topLeft) || !WindowToScreen(window, bottomRight)) {
        return false;
    }
    const bool onElement = at.x >= topLeft.x && at.x <= bottomRight.x && at.y >= topLeft.y && at.y <= bottomRight.y;
    return onElement && ShowsGameWindow(at);
}

bool MouseActions::WindowToScreen(WindowHandle window, Point& point) {
    Rect r;
    if (!platform_.windows.GetWindowRect(window, r)) return false;
    // Window-relative means relative to the top-left corner that GetWindowRect reports.
    point.x += r.left;
    point.y += r.top;
    return true;
}

bool MouseActions::PointInWindow(WindowHandle window, int x, int y) {
    Rect r;
    if (!platform_.windows.GetWindowRect(window, r)) return false;
    // Both bounds are inclusive: x may equal the window's width.
    return x >= 0 && x <= r.Width() && y >= 0 && y <= r.Height();
}

void MouseActions::PumpingWait(std::uint32_t milliseconds) {
    const std::uint32_t start = platform_.clock.GetTickCount();
    // The unsigned difference keeps the elapsed time right even if the tick count wraps during the
    // wait.
    while (platform_.clock.GetTickCount() - start < milliseconds) {
        PumpMessages();
        platform_.clock.Sleep(1);
    }
}

void MouseActions::PumpMessages() { platform_.pump.PumpMessages(); }

void MouseActions::NudgePointer() {
    Point p;
    // Nothing moves when the cursor position can't be read.
    if (platform_.input.GetCursorPos(p)) platform_.input.SetCursorPos(p.x, p.y - 25);
}

float PointDistance(Point a, Point b) {
    // Computed in double and returned as float.
    const double dx = a.x - b.x, dy = a.y - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
