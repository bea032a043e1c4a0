#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/SceneShow.h"
#include "res/ReaderPieces.h"
#include "sim/TableLook.h"

// The glyph table learned from the practice table: screens holding every
// rank and suit at every place the reader reads are scanned with learning
// on, and each unknown glyph is labelled from the table's truth, as a user
// labels the glyphs collected from the game.
struct LearnedGlyphs {
    std::vector<std::int32_t> table;  // sections in the reader's order
    int records = 0;
    int collected = 0;  // drawings the labelling asked about, labelled or not
    int conflicts = 0;  // glyphs given two labels, kept as unknown
    std::vector<std::string> conflictNotes;  // each: the font, the place and both labels
    int inferred = 0;  // drawings labelled from the game's logic
    int inferredOtherwise = 0;  // of them, labelled otherwise than the user would
    std::string askedByKind;    // "tokens 10, suit A 4, ...": what the logic left to the user
    int dealsWatched = 0, screensWatched = 0;  // where the user watched deals
};

// The table is drawn in look 1 at 100 %; one screen in `every` is read (all by default).
LearnedGlyphs LearnGlyphsFromTable(int every = 1);

// When a screen that gave new glyphs is read again with them: in the next
// pass over the screens, or at once while it shows (for a table that takes
// a while to show each screen).
enum class Rereading { kNextPass, kAtOnce };

// The same on any table that shows scenes, over the screens given, read
// with the pieces given (null: the embedded ones).
LearnedGlyphs LearnGlyphsFrom(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces,
                              std::vector<GameView> screens, Rereading rereading);
// The same, labelled as a user would with the game's logic settling all it
// can: the user watches deals on the table and is asked only what the deals
// leave open.
LearnedGlyphs LearnGlyphsByWatching(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces);
// The same over deals as they come to a user of one layout, from `seed`:
// every screen each deal shows, from the bidding to the results. After the
// number of deals each checkpoint names, what the deals so far settle is
// labelled, the user answers what they leave open, and `after` is given
// what was learned by then; the watching goes on from there.
using AfterDeals = std::function<void(int deals, const LearnedGlyphs& learned)>;
void LearnGlyphsFromDeals(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces, std::uint32_t seed,
                          bool layoutB, const std::vector<int>& checkpoints, const AfterDeals& after);
