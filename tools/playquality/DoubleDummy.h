#pragma once

#include <array>
#include <vector>

#include "state/Card.h"

// Our seats (0 left, 1 top, 2 right, 3 bottom, playing in that order) over a
// double-dummy solver.
using SeatHands = std::array<std::vector<CCard>, 4>;

// The card the seat to play should choose, with every hand known. `trick`
// holds the cards of the current trick in playing order, from `leader`.
CCard DoubleDummyCard(const SeatHands& hands, char trump, int leader, const std::vector<CCard>& trick);

// Tricks the declarer's side takes with best play from both sides; the seat
// after the declarer leads.
int DoubleDummyTricks(const SeatHands& hands, char trump, int declarer);
