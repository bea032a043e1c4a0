#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/LoopbackHttp.h"
#include "harness/ReadCheck.h"
#include "harness/TableSite.h"
#include "pack/PicturePack.h"
#include "platform/x11/X11Platform.h"

// The read check through a real browser: each scene is shown on the table's
// drawn page, which a browser on this X display paints with its own text
// and transform engine; once the page says that version is on its canvas,
// the reader reads the browser's window from the X server's pixels and its
// answers are compared with the table's truth.
class BrowserReadCheck {
public:
    BrowserReadCheck(std::shared_ptr<const TableLook> look, std::optional<PicturePack> pack);

    // Listens on a free loopback port; false with the reason.
    bool Listen(std::string& error) { return http_.Listen(0, error); }
    int Port() const { return http_.Port(); }
    // Serves until the page has drawn the current screen or `limit` passes.
    bool WaitForPage(std::chrono::milliseconds limit);

    // One scene; the mismatches, each a line of detail, or the reason it
    // could not be read. `shot` gets the browser window's pixels.
    std::vector<std::string> Check(const GameView& scene, DibImage& shot);
    const ReadCoverage& Coverage() const { return coverage_; }

private:
    std::shared_ptr<const TableLook> look_;
    std::optional<PicturePack> pack_;
    TableSite site_;
    LoopbackHttp http_;
    X11Platform x_;
    ReadCoverage coverage_;
};
