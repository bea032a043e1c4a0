#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/BrowserTable.h"
#include "harness/ReadCheck.h"
#include "pack/PicturePack.h"

// The read check through a real browser: each scene is shown on the table's
// drawn page, which a browser on this X display paints with its own text
// and transform engine; once the page says that version is on its canvas,
// the reader reads the browser's window from the X server's pixels and its
// answers are compared with the table's truth.
class BrowserReadCheck {
public:
    BrowserReadCheck(BrowserTable& table, std::optional<PicturePack> pack) : table_(table), pack_(std::move(pack)) {}

    // One scene; the mismatches, each a line of detail, or the reason it
    // could not be read. `shot` gets the browser window's pixels when
    // anything was misread.
    std::vector<std::string> Check(const GameView& scene, DibImage& shot);
    const ReadCoverage& Coverage() const { return coverage_; }

private:
    BrowserTable& table_;
    std::optional<PicturePack> pack_;
    ReadCoverage coverage_;
};
