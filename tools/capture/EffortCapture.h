#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "harness/CaptureEffort.h"
#include "harness/TableCapture.h"
#include "pack/PicturePack.h"
#include "tools/learnglyphs/GlyphLearner.h"

// A pack as the careful user captures it, and what it took.
struct CapturedWithEffort {
    PicturePack pack;
    CaptureActions actions;
    std::string summary;                // the capture's summary line
    int glyphsInferred = 0;             // drawings the game's logic labelled
    int inferredOtherwise = 0;          // of them, labelled otherwise than the user would
    std::string askedByKind;            // what the logic left to the user, by kind of glyph
    int dealsWatched = 0, screensWatched = 0;
    std::vector<std::string> problems;  // pieces missing, drawings given two labels
};

// The pieces from the capture's screens, taken by the careful user; then
// the glyphs `learnGlyphs` collects reading with the pieces just taken,
// each drawing the labelling asks about a key, those the game's logic
// settles counted apart.
CapturedWithEffort CaptureWithEffort(const ScreenOf& screens, int scalePercent, std::uint32_t seed,
                                     const std::function<LearnedGlyphs()>& learnGlyphs);

// The pack's summary, the glyphs inferred and asked, "capture-effort:
// actions A (...), read-check: scenes
// N, mismatches M", then whether it passed, its problems named; the tool's
// exit code.
int PrintEffort(const CapturedWithEffort& captured, int scenes, int mismatched);
