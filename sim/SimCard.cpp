/*
 * Builds a 52-card deck from the thirteen ranks in each suit, shuffles it with the caller's
 * generator, deals it round the four seats and sorts each hand for display. Value maps a rank to 2
 * through 14, which drives both the display sort and high-card points.
 */
#include "sim/SimCard.h"

#include <algorithm>

namespace {
constexpr char kRanks[] = "23456789TJQKA";

// Anything other than S, H or C, diamonds included, sorts last.
int DisplayOrder(char suit) { return suit == 'S' ? 0 : suit == 'H' ? 1 : suit == 'C' ? 2 : 3; }
}  // namespace

// A rank's value is its index in kRanks plus 2, so '2' is 2 and 'A' is 14; a rank not in the
// string, such as the default '.', gives 0.
int SimCard::Value() const {
    for (int i = 0; kRanks[i]; ++i) {
        if (kRanks[i] == rank) return i + 2;
    }
    return 0;
}

SimHands DealSimHands(std::mt19937& random) {
    std::vector<SimCard> deck;
    for (char suit : kSimSuits) {
        for (int i = 0; kRanks[i]; ++i) deck.push_back(SimCard{kRanks[i], suit});
    }
    std::shuffle(deck.begin(), deck.end(), random);
    SimHands hands;
    // Card i goes to seat i % 4, so 52 cards give each seat 13.
    for (std::size_t i = 0; i < deck.size(); ++i) hands[i % 4].push_back(deck[i]);
    for (SimHand& hand : hands) SortForDisplay(hand);
    return hands;
}

void SortForDisplay(SimHand& hand) {
    std::sort(hand.begin(), hand.end(), [](const SimCard& a, const SimCard& b) {
        if (a.suit != b.suit) return DisplayOrder(a.suit) < DisplayOrder(b.suit);
        return a.Value() > b.Value();
    });
}

int CountSuit(const SimHand& hand, char suit) {
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [&](const SimCard& c) { return c.suit == suit; }));
}

int HighCardPoints(const SimHand& hand) {
    int points = 0;
    // Only values above 10 score, J 1, Q 2, K 3, A 4; lower cards are clamped to 0.
    for (const SimCard& card : hand) points += std::max(0, card.Value() - 10);
    return points;
}
