#pragma once

#include <random>
#include <vector>

#include "sim/PracticeGame.h"

// The practice table's screens the glyph learning reads.

// Every screen the reader must know the glyphs of.
std::vector<GameView> EveryScreen();
// The screens of the deals the tools pick for showing every drawing once,
// in both layouts, and the results screens.
std::vector<GameView> WatchedDeals();
// One deal as a user of one layout watches it, dealt from `random`.
std::vector<GameView> WatchedDeal(std::mt19937& random, bool layoutB);
// The results screen after a deal.
GameView DealResults(std::mt19937& random);
// Fewer screens that still show every glyph as each place draws it: for a
// table that takes a while to show each.
std::vector<GameView> GlyphCoveringScreens();
