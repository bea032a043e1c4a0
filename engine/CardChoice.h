#pragma once

#include "engine/CardQueries.h"

// The card to play when it is the user's side's turn: each returns the hand
// slot of the card (its action code), or -1 when the card is not held.
class CardChoice : public CardQueries {
public:
    using CardQueries::CardQueries;

    int ChooseLead() const;
    int ChooseFollow() const;
    int ChooseVoidPlay() const;

    // The partnership (seats 1 and 3) already wins the trick on the table.
    bool PartnerWinning() const;

    // A suit in which leading the highest card is promising, or '.'.
    char TopSuitToLead() const;

private:
    char Led() const { return memory_.LeadCard.suit; }
    char Trump() const { return cards_.TrumpSuit; }
    int Held(char suit) const { return CountSuit(cards_.HandCards, suit); }
    int Outstanding(char suit) const { return CountSuit(memory_.UnseenCards, suit); }
    int Play(char rank, char suit) const { return SlotOf(rank, suit); }
    int PlayHighest(char suit) const { return Play(MyHighest(suit), suit); }
    int PlayLowest(char suit) const { return Play(MyLowest(suit), suit); }
    bool PartnerHolds(int seat, char suit) const;

    int LeadUntouchedAce() const;
    int LeadLastOutstanding() const;
    int LeadWinningSingleton() const;
    int LeadOnlySuit() const;
    int LeadTopSuit() const;
    int LeadWeakestSuit() const;
};
