#pragma once

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "pack/DealsSeen.h"
#include "pack/RankOrder.h"

// Cards as the order of ranks sees them: a rank node (a drawing not
// labelled yet, or a rank known, as RankOrder numbers them) and a suit node
// (a drawing not labelled yet, or minus a suit's letter).
using Card = std::pair<long, long>;
using TableNodes = std::array<std::optional<Card>, 4>;  // by seat

inline constexpr long kNoNode = std::numeric_limits<long>::min();

// A rank as a place in the order: 0 for a 2 up to 12 for an ace.
int OrderOf(char rank);
long RankNode(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling);
long SuitNode(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling);
// The cards on the table a screen showed.
TableNodes TableOf(const ScreenSeen& screen, const GlyphLabelling& labelling);
// The cards of the hand a screen showed whose rank and suit are known as nodes,
// left to right; in a fan, a place the card edge shows empty counts only
// where its rank is labelled.
std::vector<Card> HandCards(const ScreenSeen& screen, const GlyphLabelling& labelling);
// The cards of one suit that a list shows: their ranks differ.
void AddSuits(const std::vector<Card>& cards, RankOrder& order);
