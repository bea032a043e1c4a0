#include "engine/CardQueries.h"

#include "state/CardTables.h"
#include "state/EngineState.h"

namespace {

bool IsOfSuit(const CCard& card, char suit) { return card.IsValid() && card.suit == suit; }

bool Skipped(const CCard& card, char exRank, char exSuit) {
    return exRank != '.' && exSuit != '.' && card.rank == exRank && card.suit == exSuit;
}

}  // namespace

int CardCount() {
    int count = 0;
    for (const CCard& card : g_cards.HandCards) count += card.IsValid();
    return count;
}

int CountSuit(std::span<const CCard> cards, char suit) {
    int count = 0;
    for (const CCard& card : cards) count += IsOfSuit(card, suit);
    return count;
}

bool Holds(char rank, char suit) { return SlotOf(rank, suit) >= 0; }

int SlotOf(char rank, char suit) {
    if (rank == '.') return -1;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const CCard& card = g_cards.HandCards[slot];
        if (card.rank == rank && IsOfSuit(card, suit)) return slot;
    }
    return -1;
}

char HighestUpTo(char suit, char exRank, char exSuit, char capRank) {
    int best = 0;
    for (const CCard& card : g_cards.HandCards) {
        if (!IsOfSuit(card, suit) || Skipped(card, exRank, exSuit)) continue;
        const int value = card.RankValue();
        if (value > best && value <= RankValue(capRank)) best = value;
    }
    return RankChar(best);
}

char LowestOf(char suit, char exRank, char exSuit) {
    int best = 99;
    for (const CCard& card : g_cards.HandCards) {
        if (!IsOfSuit(card, suit) || Skipped(card, exRank, exSuit)) continue;
        const int value = card.RankValue();
        if (value > 0 && value < best) best = value;
    }
    return RankChar(best);
}

char MyHighest(char suit) { return HighestUpTo(suit, '.', '.', 'A'); }

char MyLowest(char suit) { return LowestOf(suit, '.', '.'); }

char HighestOfSuit(char suit) {
    int best = 0;
    for (const CCard& card : g_engine.UnseenCards) {
        if (IsOfSuit(card, suit) && card.RankValue() > best) best = card.RankValue();
    }
    return RankChar(best);
}

int CountAbove(char rank, char suit) {
    int count = 0;
    for (const CCard& card : g_engine.UnseenCards) count += IsOfSuit(card, suit) && card.RankValue() > RankValue(rank);
    return count;
}

int CountBelow(char rank, char suit) {
    int count = 0;
    for (const CCard& card : g_engine.UnseenCards) count += IsOfSuit(card, suit) && card.RankValue() < RankValue(rank);
    return count;
}

int AverageValue(char suit) {
    int sum = 0, count = 0;
    for (const CCard& card : g_cards.HandCards) {
        if (!IsOfSuit(card, suit)) continue;
        sum += card.RankValue();
        ++count;
    }
    return count ? sum / count : 0;
}

int CardsOnTable() {
    int count = 0;
    for (const CCard& card : g_cards.TableCards) count += !card.IsEmpty();
    return count;
}

int CountOnTable(char suit) { return CountSuit(g_cards.TableCards, suit); }

bool OnTable(char rank, char suit) {
    for (const CCard& card : g_cards.TableCards) {
        if (card.rank == rank && IsOfSuit(card, suit)) return true;
    }
    return false;
}

char TopOnTable(char suit) {
    int best = 0;
    for (const CCard& card : g_cards.TableCards) {
        if (IsOfSuit(card, suit) && card.RankValue() > best) best = card.RankValue();
    }
    return RankChar(best);
}

int WinnerSeat(char suit) {
    int winner = 0, best = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CCard& card = g_cards.TableCards[seat];
        if (IsOfSuit(card, suit) && card.RankValue() > best) {
            best = card.RankValue();
            winner = seat;
        }
    }
    return winner;
}

bool SpadesOpen() {
    const bool spadePlayed = CountSuit(g_cards.HandCards, 'S') + CountSuit(g_engine.UnseenCards, 'S') < 13;
    const bool onlySpades = CountSuit(g_cards.HandCards, 'H') + CountSuit(g_cards.HandCards, 'C') +
                                CountSuit(g_cards.HandCards, 'D') == 0;
    return spadePlayed || onlySpades;
}
