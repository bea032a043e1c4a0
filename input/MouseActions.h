#pragma once

#include <cstdint>

#include "engine/ActionCodes.h"
#include "platform/Platform.h"
#include "screen/GameScreen.h"

// Plays for the user: clicks the screen element of each action code with
// synthetic input, at the pace of PlaySpeed, and puts the pointer back where
// the user left it.
class MouseActions {
public:
    enum Button { Left = 0, Right = 1, Middle = 2 };

    MouseActions(const Platform& platform, GameScreen& screen) : platform_(platform), screen_(screen) {}

    // Clicks the elements of the list in order; always true.
    bool CarryOutActions(const ActionList& actions);
    // A click at a random point of the window-relative rectangle; false only
    // when the window is gone.
    bool ClickInRect(WindowHandle window, const ElementRect& rect, int button, bool restore, bool doubleClick,
                     std::uint32_t restoreDelay, std::uint32_t moveDelay);
    void MoveMouseTo(int x, int y);
    // Window-relative to screen coordinates.
    bool WindowToScreen(WindowHandle window, Point& point);
    bool PointInWindow(WindowHandle window, int x, int y);
    // Waits with the user interface alive.
    void PumpingWait(std::uint32_t milliseconds);
    void PumpMessages();
    // The pointer 25 pixels up, when AutoPlay is switched on.
    void NudgePointer();

private:
    bool ClickAction(int code);
    void PressAndRelease(int button);
    // Only a point that shows the game window itself may be clicked.
    bool ShowsGameWindow(Point screenPoint);

    const Platform& platform_;
    GameScreen& screen_;
};

float PointDistance(Point a, Point b);
