#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/BrowserWindows.h"
#include "platform/PlatformTypes.h"
#include "sim/PracticeGame.h"
#include "sim/TableScreen.h"

// The practice table whatever window shows it: the game, its picture, the
// zoom of a freshly opened browser window (nothing matches the pictures
// until Ctrl+0), the display scale the window is drawn at, and every click
// with what it hit.
class TableSession {
public:
    static constexpr std::uint32_t kTick = 100;
    // The browser window the table is shown in.
    static constexpr const char* kWindowClass = browser_class::kChrome;
    static constexpr const char* kWindowTitle = "Bridge - Pogo Games - Google Chrome";

    // Painted in `look`, or in look 1 when none is given.
    TableSession(std::uint32_t seed, bool layoutB, bool startZoomed, std::shared_ptr<const TableLook> look = nullptr);

    // One tick of the window's timer; the game moves on `gameTicks` ticks
    // (more than one plays faster than people would).
    void Tick(int gameTicks = 1);
    // The window's pixels, the table at its top-left corner.
    void Paint(DibImage& canvas);
    // Draws the page at percent/100 window pixels a page pixel, as a browser
    // on a display of that scale does; a zoomed page is the nearest page
    // pixel under each window pixel.
    void SetScale(int percent) { scalePercent_ = percent; }
    int ScalePercent() const { return scalePercent_; }
    // A primary button press at a window point.
    void OnButtonDown(Point window);
    void OnKey(int vk, bool down);

    // Shows this screen, still, in place of the live game; nullopt resumes the game.
    void ShowScene(const std::optional<GameView>& scene);
    // Moves on whenever the screen may change: the game moving, a scene shown.
    int ScreenVersion() const { return game_.Version() + scenesShown_; }
    // The screen's strokes for a browser (see DisplayList).
    std::string DisplayListJson();
    const TableLook& Look() const { return look_ ? *look_ : FirstLook(); }
    PracticeGame& Game() { return game_; }
    const PracticeGame& Game() const { return game_; }
    bool Zoomed() const { return zoomed_; }
    // What a perfect reader would read now; nothing while zoomed.
    ScreenTruth Truth();

    struct Click {
        Point window;  // window-relative
        int element;
        int detail;
        bool hit;          // landed on an element's area
        bool performed;    // the game took it
        std::string card;  // the card clicked, for a card
        bool secondOfDouble = false;  // the second click of a double click, taken with the first
    };
    const std::vector<Click>& ClickLog() const { return clicks_; }

private:
    const TableScreen& Screen();
    // The page pixel under a window pixel, through the scale and the zoom.
    Point PagePoint(Point window) const;
    // The page drawn into the window's picture through PagePoint.
    void Resample(const DibImage& image, DibImage& window) const;
    bool SecondOfDouble(Point window) const;

    PracticeGame game_;
    std::shared_ptr<const TableLook> look_;
    bool zoomed_;
    int scalePercent_ = 100;
    bool controlDown_ = false;
    static constexpr int kNothingDrawn = -1, kSceneShown = -2;
    int screenVersion_ = kNothingDrawn;  // the game's version drawn, or kSceneShown
    std::optional<GameView> scene_;
    int scenesShown_ = 0;
    TableScreen screen_;  // drawn again in place, its memory kept
    int drawings_ = 0;  // screens drawn so far
    // The window's picture when scaled or zoomed, and what it was made for.
    struct PaintedFor {
        int drawing = -1;
        bool zoomed = false;
        int percent = 0, width = 0, height = 0;
        friend bool operator==(const PaintedFor&, const PaintedFor&) = default;
    };
    PaintedFor paintedFor_;
    DibImage painted_;
    std::vector<Click> clicks_;
    int ticks_ = 0;
    int lastClickTick_ = -100;
};
