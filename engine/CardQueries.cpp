/*
 * Answers counting and rank questions over three card lists: the hand (cards_.HandCards), the
 * table (cards_.TableCards) and the unseen cards (memory_.UnseenCards). Ranks are compared as
 * RankValue numbers and handed back as characters through RankChar. A '.' passed as rank or suit
 * means none. Suit tests go through IsOfSuit, so cards that fail IsValid never count toward any
 * suit.
 */
#include "engine/CardQueries.h"

namespace {

bool IsOfSuit(const CCard& card, char suit) { return card.IsValid() && card.suit == suit; }

// A card is excluded only when exRank and exSuit both name it; '.' in either one turns the
// exclusion off.
bool Skipped(const CCard& card, char exRank, char exSuit) {
    return exRank != '.' && exSuit != '.' && card.rank == exRank && card.suit == exSuit;
}

}  // namespace

int CardQueries::CardCount() const {
    int count = 0;
    for (const CCard& card : cards_.HandCards) count += card.IsValid();
    return count;
}

int CardQueries::CountSuit(std::span<const CCard> cards, char suit) {
    int count = 0;
    for (const CCard& card : cards) count += IsOfSuit(card, suit);
    return count;
}

bool CardQueries::Holds(char rank, char suit) const { return SlotOf(rank, suit) >= 0; }

int CardQueries::SlotOf(char rank, char suit) const {
    // A rank of '.' finds no slot. Otherwise the first hand slot holding that card is returned.
    if (rank == '.') return -1;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const CCard& card = cards_.HandCards[slot];
        if (card.rank == rank && IsOfSuit(card, suit)) return slot;
    }
    return -1;
}

char CardQueries::HighestUpTo(char suit, char exRank, char exSuit, char capRank) const {
    // best starts at 0 and capRank is inclusive, so a cap of 'A' gives the top held card. With no
    // match, RankChar(0) is returned.
    int best = 0;
    for (const CCard& card : cards_.HandCards) {
        if (!IsOfSuit(card, suit) || Skipped(card, exRank, exSuit)) continue;
        const int value = card.RankValue();
        if (value > best && value <= RankValue(capRank)) best = value;
    }
    return RankChar(best);
}

char CardQueries::LowestOf(char suit, char exRank, char exSuit) const {
    int best = 99;
    for (const CCard& card : cards_.HandCards) {
        if (!IsOfSuit(card, suit) || Skipped(card, exRank, exSuit)) continue;
        const int value = card.RankValue();
        // Values of 0 are ignored and best starts at 99, so with no match RankChar(99) is
        // returned.
        if (value > 0 && value < best) best = value;
    }
    return RankChar(best);
}

char CardQueries::MyHighest(char suit) const { return HighestUpTo(suit, '.', '.', 'A'); }

char CardQueries::MyLowest(char suit) const { return LowestOf(suit, '.', '.'); }

char CardQueries::HighestOfSuit(char suit) const {
    int best = 0;
    for (const CCard& card : memory_.UnseenCards) {
        if (IsOfSuit(card, suit) && card.RankValue() > best) best = card.RankValue();
    }
    return RankChar(best);
}

int CardQueries::CountAbove(char rank, char suit) const {
    int count = 0;
    // The comparison is strict, so the card of the given rank itself is counted neither above nor
    // below.
    for (const CCard& card : memory_.UnseenCards) count += IsOfSuit(card, suit) && card.RankValue() > RankValue(rank);
    return count;
}

int CardQueries::CountBelow(char rank, char suit) const {
    int count = 0;
    for (const CCard& card : memory_.UnseenCards) count += IsOfSuit(card, suit) && card.RankValue() < RankValue(rank);
    return count;
}

int CardQueries::AverageValue(char suit) const {
    int sum = 0, count = 0;
    for (const CCard& card : cards_.HandCards) {
        if (!IsOfSuit(card, suit)) continue;
        sum += card.RankValue();
        ++count;
    }
    // Integer division truncates, so values 3 and 6 give 4. A suit not held gives 0, which callers
    // read as not held.
    return count ? sum / count : 0;
}

int CardQueries::CardsOnTable() const {
    int count = 0;
    // Counts every slot that is not IsEmpty, unlike the suit counts, which need IsValid.
    for (const CCard& card : cards_.TableCards) count += !card.IsEmpty();
    return count;
}

int CardQueries::CountOnTable(char suit) const { return CountSuit(cards_.TableCards, suit); }

bool CardQueries::OnTable(char rank, char suit) const {
    for (const CCard& card : cards_.TableCards) {
        if (card.rank == rank && IsOfSuit(card, suit)) return true;
    }
    return false;
}

char CardQueries::TopOnTable(char suit) const {
    int best = 0;
    for (const CCard& card : cards_.TableCards) {
        if (IsOfSuit(card, suit) && card.RankValue() > best) best = card.RankValue();
    }
    return RankChar(best);
}

int CardQueries::WinnerSeat(char suit) const {
    int winner = 0, best = -1;
    // Ties keep the earlier seat. With no card of the suit on the table, seat 0 is returned.
    for (int seat = 0; seat < kSeats; ++seat) {
        const CCard& card = cards_.TableCards[seat];
        if (IsOfSuit(card, suit) && card.RankValue() > best) {
            best = card.RankValue();
            winner = seat;
        }
    }
    return winner;
}

bool CardQueries::SpadesOpen() const {
    // Fewer than 13 spades between hand and unseen means at least one spade has left both; for
    // example, 3 held and 9 unseen gives 12. A hand of only spades also counts as open.
    const bool spadePlayed = CountSuit(cards_.HandCards, 'S') + CountSuit(memory_.UnseenCards, 'S') < 13;
    const bool onlySpades = CountSuit(cards_.HandCards, 'H') + CountSuit(cards_.HandCards, 'C') +
                                CountSuit(cards_.HandCards, 'D') == 0;
    return spadePlayed || onlySpades;
}
