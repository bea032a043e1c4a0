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

    // How one click is made: the button, whether the pointer goes back where
    // it was, whether it is a double click, and the pauses after moving and
    // before going back.
    struct Click {
        int button = Left;
        bool restore = true;
        bool doubleClick = false;
        std::uint32_t restoreDelay = 50;
        std::uint32_t moveDelay = 50;
    };

    MouseActions(const Platform& platform, GameScreen& screen, const GameContext& game)
        : platform_(platform), screen_(screen), game_(game) {}

    // Clicks the elements of the engine's answer in order, as far as the
    // mode lets it; always true.
    bool CarryOutActions(const Decision& decision, const PlayMode& mode);
    // A click at a random point of the window-relative rectangle; false only
    // when the window is gone.
    bool ClickInRect(WindowHandle window, const ElementRect& rect, const Click& click);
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
    bool ClickAction(int code, int bidLevelOffset);
    void PressAndRelease(int button);
    // A random coordinate in [low, high); a zero-width range gives its low edge.
    int Pick(int low, int high);
    // Only a point that shows the game window itself may be clicked.
    bool ShowsGameWindow(Point screenPoint);
    // The pointer, read back, lies on the window-relative rectangle (within
    // the safety margin) and shows the game window there.
    bool PointerOnTarget(WindowHandle window, const ElementRect& rect);

    const Platform& platform_;
    GameScreen& screen_;
    const GameContext& game_;
};

float PointDistance(Point a, Point b);
