#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "harness/LoopbackHttp.h"
#include "harness/SceneShow.h"
#include "harness/TableCapture.h"
#include "harness/TableSite.h"
#include "platform/x11/X11Platform.h"
#include "screen/PageScale.h"

// The table's drawn page, served on the loopback address to a browser on
// this X display: each scene is put on the page, and shown once the page
// says that version is on its canvas; a reader reads the X server's pixels.
class BrowserTable : public SceneShow {
public:
    // The page as the browser draws it at a display scale, in percent.
    explicit BrowserTable(std::shared_ptr<const TableLook> look, int scalePercent = 100);

    // Listens on a free loopback port, writes it to `portFile` and waits a
    // minute for a browser to draw the page; false with the reason.
    bool Open(const std::string& portFile, std::string& error);

    const Platform& ReaderPlatform() override { return x_.platform; }
    // Waits at most ten seconds for the page to say it drew the scene, then
    // three for the X server to show it: the page's pictures, which the
    // browser copies without smoothing, as the table drew them. Once a scene
    // did not show, the browser counts as lost and nothing more is shown.
    bool Show(const GameView& scene) override;
    bool Lost() const { return lost_; }
    // The page's own pixels (the table's size at the scale) as the last scene shown left them.
    DibImage Page() const;

    // The browser's window holding the page, and its pixels.
    bool CaptureWindow(DibImage& shot);

    const TableLook& Look() const { return look_ ? *look_ : FirstLook(); }

private:
    // Serves until the page has drawn the current screen or `limit` passes.
    bool WaitForPage(std::chrono::milliseconds limit);
    WindowHandle PageWindow();
    // Takes the page out of the window once it shows `drawn`'s pictures.
    bool PageShows(const TableScreen& drawn);

    std::shared_ptr<const TableLook> look_;
    TableSite site_;
    LoopbackHttp http_;
    X11Platform x_;
    std::optional<Point> origin_;  // the page's top-left in the window
    DibImage window_;              // the window as the last scene shown left it
    bool lost_ = false;
    PageScale scale_;
};

// The screens as the browser shows them: the page's pixels with the table's
// account of where it drew each piece; nothing for a scene not shown.
ScreenOf BrowserScreens(BrowserTable& table);
