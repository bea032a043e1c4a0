#pragma once

#include <vector>

#include "pack/PackCapture.h"
#include "platform/PlatformTypes.h"

// Where the game draws a piece, at 100 %: its top-left corner's offset from
// the anchor of its screen (the centre of the anchor picture the reader
// matches) or from the top-left corner of a dialog's navy title.
struct PiecePlace {
    enum class Origin { kAnchor, kDialog };
    PackPiece::Kind kind;
    int id;
    Origin origin;
    Point offset;
    bool anchor = false;  // the picture that locates its screen
};

// Every place of every piece that stands at one: a piece may stand at
// several (the dialog OK), several pieces at one (a button's wordings, a
// screen's anchor alternates); pieces drawn where the game's numbers put
// them (seat digits) have none. Anchors first.
const std::vector<PiecePlace>& PiecePlaces();

// The places of one piece.
std::vector<PiecePlace> PlacesOf(const PackPiece& piece);

// Where a seat number's digits stand, at 100 % from the anchor: each digit
// picture ends at its cell's right edge, the first cell's right edge
// (exclusive) and the pictures' top at `first`, the next cells `step` on.
struct DigitRow {
    Point first;
    int step;
    int count;
};
const std::vector<DigitRow>& SeatDigitRows();
