#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "pack/DealsSeen.h"

// The labels of a drawing that read every hand it was seen in as the game
// showed it.
struct DrawingEvidence {
    std::optional<std::set<char>> possible;  // unset until seen in a hand that can be told

    void Allow(const std::set<char>& labels);
    // The label the evidence gives the drawing, 0 for none: only the one
    // label every hand it was seen in allows. A suit box that may show a
    // sign or nothing stays open: the same sign may stand where the next
    // card is of another suit, and taken as nothing it would give that card
    // the other suit.
    char Decided() const { return possible && possible->size() == 1 ? *possible->begin() : 0; }
};

// A hand shown is its seat's thirteen cards less those it played by then,
// sorted by suit (the suits in some order) and rank, high to the left.
// Every drawing's evidence over the hands that can be told so (only those
// with a drawing still open, when `openOnly`); false with `why` when a hand
// fits nowhere or a card was played twice.
bool GatherEvidence(const ScreensSeen& screens, const GlyphLabelling& labelling,
                    std::map<std::size_t, DrawingEvidence>& evidence, std::string& why, bool openOnly);
