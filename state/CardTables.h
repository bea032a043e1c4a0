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
    // What the screen shows and the reading could not tell (a glyph the
    // pictures in use do not know): nothing that depends on it is decided.
    bool HandUnread = false;   // a hand card, or a fan place that may hold one
    bool TableUnread = false;  // a card on the table
    bool TrumpUnread = false;  // the trump sign
    bool AnyUnread() const { return HandUnread || TableUnread || TrumpUnread; }
};

// The full deck as a new deal starts it: rows hearts, spades, diamonds,
// clubs, each from the ace down to the two.
Deck FullDeck();
