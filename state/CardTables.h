#pragma once

#include <array>

#include "state/Card.h"

constexpr int kHandSlots = 13;
constexpr int kSeats = 4;
constexpr int kDeckSize = 52;
constexpr int kHistoryTricks = 12;

// Seats in playing order, which is also their place on the screen.
enum Seat : int { SeatLeft = 0, SeatPartner = 1, SeatRight = 2, SeatUser = 3 };

using Hand = std::array<CCard, kHandSlots>;
using TableRow = std::array<CCard, kSeats>;
using Deck = std::array<CCard, kDeckSize>;

// What the screen reading shows the engine.
struct CardTables {
    Hand HandCards;       // slot i is action code i
    TableRow TableCards;  // by seat; empty seats hold empty cards
    Deck DeckCards;       // cards not yet seen played
    char TrumpSuit = 'S'; // 'C', 'D', 'H', 'S' or 'Z' for no trump
};

// The full deck as a new deal starts it: rows hearts, spades, diamonds,
// clubs, each from the ace down to the two.
Deck FullDeck();
