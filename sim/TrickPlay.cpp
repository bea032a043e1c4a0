/*
 * Plays out one deal's cards. Play removes a legal card from the seat on turn, puts it on the
 * table, and after the fourth card credits the trick to the winning seat. ClearTrick must follow
 * before the next lead, moving the lead to that winner. RobotCard picks a card for the seat on
 * turn from LegalCards.
 */
#include "sim/TrickPlay.h"

#include <algorithm>

TrickPlay::TrickPlay(const SimHands& hands, char trump, int leader)
    : hands_(hands), trump_(trump), leader_(leader), turn_(leader) {}

bool TrickPlay::IsLegal(int seat, const SimCard& card) const {
    // Play stops after 13 tricks and while a full trick still lies on the table, so ClearTrick
    // must come between tricks.
    if (seat != turn_ || TrickComplete() || tricksPlayed_ == 13) return false;
    const SimHand& hand = hands_[seat];
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
    if (played_ == 0) return true;
    // Following suit is needed only while the hand holds the led suit: with spades led, a hand
    // with no spades may play any card.
    const char led = table_[leader_]->suit;
    return card.suit == led || CountSuit(hand, led) == 0;
}

std::vector<SimCard> TrickPlay::LegalCards(int seat) const {
    std::vector<SimCard> legal;
    for (const SimCard& card : hands_[seat]) {
        if (IsLegal(seat, card)) legal.push_back(card);
    }
    return legal;
}

bool TrickPlay::Play(SimCard card) {
    // By value: callers pass a card of the very hand it leaves.
    if (!IsLegal(turn_, card)) return false;
    SimHand& hand = hands_[turn_];
    hand.erase(std::find(hand.begin(), hand.end(), card));
    table_[turn_] = card;
    ++played_;
    // After the fourth card turn_ stays on the last player until ClearTrick sets it to the winner.
    if (played_ == 4) {
        ++tricks_[Winning()];
        ++tricksPlayed_;
    } else {
        turn_ = (turn_ + 1) % 4;
    }
    return true;
}

int TrickPlay::Winning() const {
    int winner = leader_;
    for (int i = 1; i < 4; ++i) {
        const int seat = (leader_ + i) % 4;
        if (!table_[seat]) continue;
        const SimCard& best = *table_[winner];
        const SimCard& card = *table_[seat];
        // A card of the best card's suit wins on value, and a card of another suit wins only as
        // trump, so a discard never takes the lead.
        const bool beats = card.suit == best.suit ? card.Value() > best.Value() : card.suit == trump_;
        if (beats) winner = seat;
    }
    return winner;
}

void TrickPlay::ClearTrick() {
    if (!TrickComplete()) return;
    leader_ = turn_ = Winning();
    table_ = {};
    played_ = 0;
}

SimCard RobotCard(const TrickPlay& play) {
    const int seat = play.Turn();
    const std::vector<SimCard> legal = play.LegalCards(seat);
    const auto lowest = [](const std::vector<SimCard>& cards) {
        return *std::min_element(cards.begin(), cards.end(),
                                 [](const SimCard& a, const SimCard& b) { return a.Value() < b.Value(); });
    };
    const auto& table = play.Table();
    const bool leading = std::none_of(table.begin(), table.end(), [](const auto& c) { return c.has_value(); });
    if (leading) {
        // The top of the longest suit.
        const SimHand& hand = play.Hands()[seat];
        // Ties keep the earlier suit: starting from the first card's suit, another suit replaces
        // it only with strictly more cards.
        char longest = hand.front().suit;
        for (char suit : kSimSuits) {
            if (CountSuit(hand, suit) > CountSuit(hand, longest)) longest = suit;
        }
        SimCard best = hand.front();
        for (const SimCard& c : hand) {
            if (c.suit == longest && (best.suit != longest || c.Value() > best.Value())) best = c;
        }
        return best;
    }
    const int winner = play.Winning();
    // With partner, two seats on, already winning, the lowest legal card is played.
    if (winner == (seat + 2) % 4) return lowest(legal);
    std::vector<SimCard> winners;
    for (const SimCard& c : legal) {
        const SimCard& top = *table[winner];
        const bool beats = c.suit == top.suit ? c.Value() > top.Value() : c.suit == play.Trump();
        if (beats) winners.push_back(c);
    }
    // Otherwise the lowest card that beats the current winner, or the lowest legal card when none
    // does.
    return winners.empty() ? lowest(legal) : lowest(winners);
}
