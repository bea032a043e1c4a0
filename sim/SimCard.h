#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

// The practice table's own cards. It shares nothing with the reader, whose
// answers it checks.
struct SimCard {
    char rank = '.';  // '2'..'9', 'T', 'J', 'Q', 'K', 'A'
    char suit = '.';  // 'C', 'D', 'H', 'S'

    int Value() const;
    std::string Text() const { return std::string{rank, suit}; }
    friend bool operator==(const SimCard&, const SimCard&) = default;
};

using SimHand = std::vector<SimCard>;
using SimHands = std::array<SimHand, 4>;  // seats 0 left, 1 top, 2 right, 3 bottom (the user)

constexpr char kSimSuits[] = {'C', 'D', 'H', 'S'};  // bidding order, low to high

// Thirteen cards to each seat, each hand sorted for display.
SimHands DealSimHands(std::mt19937& random);

inline bool IsRedSuit(char suit) { return suit == 'H' || suit == 'D'; }

// Spades, hearts, clubs, diamonds, high to low: colours alternate on screen.
void SortForDisplay(SimHand& hand);

int CountSuit(const SimHand& hand, char suit);
int HighCardPoints(const SimHand& hand);
