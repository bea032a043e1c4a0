#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "harness/ReadCheck.h"
#include "screen/GameScreen.h"
#include "sim/TableScreen.h"

// A reader after its scans: the screen it keeps, the state string it
// published, and where the table's page lies in the window it reads (the
// browser's own bars above it, or nothing for the table's own window).
struct ReaderView {
    GameScreen& screen;
    const std::string& state;
    Point page{};
    PageScale scale{};  // the page's pixels to the screen's
};

// Everything a reader publishes against what the table shows, each
// difference a line of detail.
class ReadComparison {
public:
    ReadComparison(std::vector<std::string>& out, ReadCoverage& coverage) : out_(out), coverage_(coverage) {}

    template <typename T>
    void Expect(const char* what, const T& read, const T& truth) {
        if (read == truth) return;
        std::ostringstream line;
        line << what << ": read " << read << ", truth " << truth;
        out_.push_back(line.str());
    }
    void Fail(const std::string& what) { out_.push_back(what); }

    void Read(ReaderView s, const ScreenTruth& truth, const GameView& scene);
    // Nothing may be read while the game cannot be seen.
    void Nothing(ReaderView s, const char* when);

private:
    // Every point the reader may click for a found element is that element,
    // and every point of a read hand slot's rectangle is a card of that rank.
    void ClickAreas(ReaderView s, const GameView& scene);
    void ReadSlot(ReaderView s, const ScreenTruth& truth, int slot);
    void Tally(const ScreenTruth& truth);

    std::vector<std::string>& out_;
    ReadCoverage& coverage_;
};
