#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "recog/TextRecog.h"
#include "recog/WindowCapture.h"

// A rectangle of ElementRects: left, top, right, bottom, window-relative.
struct ElementRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ElementRect&, const ElementRect&) = default;
};

constexpr int kElementRects = 64;

// The reader of the game: finds the browser window that shows the game and
// the game area in it, and reads the screen.
class GameScreen {
public:
    explicit GameScreen(const Platform& platform);
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // The program's own window, never taken for the game.
    void SetOwnWindow(WindowHandle window) { ownWindow_ = window; }

    bool FindGameWindow();
    WindowHandle FindChildWindowByTitle(WindowHandle parent, const std::vector<std::string>& required,
                                        const std::vector<std::string>& excluded, bool matchCase);
    // Top-level windows that may show the game, topmost first.
    std::vector<WindowHandle> CandidateWindows();
    bool LocateGameArea();
    void InitElementRects();

    bool IsPrimaryButtonDown(bool secondary = false);
    bool HasGameWindow() const { return gameWindow_ != 0; }
    bool HasGameArea() const { return gameWindow_ != 0 && anchor_.x != 0 && anchor_.y != 0; }
    bool IsGameWindowForeground();
    void BringGameWindowToFront();

    WindowHandle GameWindow() const { return gameWindow_; }
    Point Anchor() const { return anchor_; }
    const std::array<ElementRect, kElementRects>& ElementRects() const { return elementRects_; }
    // Left, top, right and bottom seat-number areas.
    const std::array<ElementRect, 4>& SeatNumberAreas() const { return seatNumberAreas_; }

private:
    WindowHandle TopLevelAncestor(WindowHandle window);
    bool IsBrowser(WindowHandle window);
    void ResetZoomIfOwed(std::uint32_t now);
    ElementRect PhaseRect(int width, int height) const;
    bool FindAnchor(const ElementRect& area, int width);
    bool KindElevenColoursPass(Point p);
    bool Search(int id, int tolerance, const ElementRect& area, Point& found);

    const Platform& platform_;
    WindowCapture capture_;
    WindowHandle ownWindow_ = 0;
    WindowHandle gameWindow_ = 0;
    TextRecog textRecog_;
    Point anchor_;
    std::array<ElementRect, kElementRects> elementRects_{};
    std::array<ElementRect, 4> seatNumberAreas_{};
};
