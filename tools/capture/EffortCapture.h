#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "harness/CaptureEffort.h"
#include "harness/ReadCheck.h"
#include "harness/TableCapture.h"
#include "pack/PicturePack.h"
#include "tools/learnglyphs/GlyphLearner.h"

// A pack as the careful user captures it, and what it took.
struct CapturedWithEffort {
    PicturePack pack;
    PackCapture capture;                // the pieces taken
    CaptureActions actions;
    std::string summary;                // the capture's summary line
    int glyphsInferred = 0;             // drawings the game's logic labelled
    int inferredOtherwise = 0;          // of them, labelled otherwise than the user would
    std::string askedByKind;            // what the logic left to the user, by kind of glyph
    int dealsWatched = 0, screensWatched = 0;
    std::vector<std::string> problems;  // pieces missing, drawings given two labels
};

// The pieces from the capture's screens, taken by the careful user, the
// pack holding them and no glyphs yet.
CapturedWithEffort CapturePiecesWithEffort(const ScreenOf& screens, int scalePercent, std::uint32_t seed);
// The glyphs learned put into the pack, with what labelling them took.
void AddGlyphs(CapturedWithEffort& captured, const LearnedGlyphs& glyphs);

// The pieces from the capture's screens, taken by the careful user; then
// the glyphs `learnGlyphs` collects reading with the pieces just taken,
// each drawing the labelling asks about a key, those the game's logic
// settles counted apart.
CapturedWithEffort CaptureWithEffort(const ScreenOf& screens, int scalePercent, std::uint32_t seed,
                                     const std::function<LearnedGlyphs(const ReaderPiecesHandle&)>& learnGlyphs);

// The pack's summary, the glyphs inferred and asked, "capture-effort:
// actions A (...), read-check: scenes
// N, mismatches M", then whether it passed, its problems named; the tool's
// exit code.
int PrintEffort(const CapturedWithEffort& captured, int scenes, int mismatched);

// What a user lives through after so many deals as they come: "capture-effort:
// after N deals: actions A, read-check: scenes S, mismatches M, cards read as
// another card C, click targets wrong K, drawings inferred wrong W". Each of
// C, K and W above 0 is added to `problems`.
void PrintAfterDeals(int deals, const CapturedWithEffort& captured, const ReadCheckRun& run,
                     std::vector<std::string>& problems);
// "capture-effort: passed", or "failed:" with each problem named; the
// tool's exit code.
int PrintDealsVerdict(const std::vector<std::string>& problems);
