#pragma once

#include <cstddef>
#include <vector>

#include "pack/DealsSeen.h"

// In a hand the cards of one suit stand in the order of their ranks, and
// they differ from the cards of their suit the other seats played; the
// winner of a trick leads the next, its card outranking the others of its
// suit. Labels the rank drawings whose place in that order tells their
// rank; the drawings labelled.
std::vector<std::size_t> SettleRanksByOrder(const ScreensSeen& screens, GlyphLabelling& labelling);
