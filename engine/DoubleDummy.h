#pragma once

#include <array>
#include <optional>
#include <vector>

#include "state/Card.h"

// Our seats (0 left, 1 top, 2 right, 3 bottom, playing in that order) over a
// double-dummy solver. A failing solver answers empty: the caller decides.
using SeatHands = std::array<std::vector<CCard>, 4>;

// A position to solve: `trick` holds the cards of the current trick in
// playing order from `leader`; the seat after its last card is to play.
struct DoubleDummyPosition {
    SeatHands hands;
    char trump = kNoTrump;
    int leader = 0;
    std::vector<CCard> trick;
};

struct CardTricks {
    CCard card;
    int tricks = 0;  // the side to play takes these from now on with best play
};

// Every card the seat to play may play, with its tricks. The solver's code
// goes to `status` when it fails.
std::optional<std::vector<CardTricks>> DoubleDummyScores(const DoubleDummyPosition& position, int* status = nullptr);

// The card the seat to play should choose, with every hand known.
std::optional<CCard> DoubleDummyCard(const DoubleDummyPosition& position);

// Tricks the declarer's side takes with best play from both sides; the seat
// after the declarer leads.
std::optional<int> DoubleDummyTricks(const SeatHands& hands, char trump, int declarer);
