#include "engine/TableTracking.h"

#include "engine/CardQueries.h"
#include "state/CardTables.h"
#include "state/EngineState.h"

namespace {

constexpr char kVoidOrder[] = {'S', 'H', 'D', 'C'};

void RefreshUnseen() {
    g_engine.UnseenCards = g_cards.DeckCards;
    for (const CCard& held : g_cards.HandCards) {
        for (CCard& unseen : g_engine.UnseenCards) {
            if (unseen.SameCard(held)) unseen.Clear();
        }
    }
}

// Nothing the previous call saw is still on the table.
bool IsNewTrick() {
    bool fresh = true;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CCard& card = g_cards.TableCards[seat];
        if (!card.IsEmpty() && card.SameCard(g_engine.TableSnapshot[seat])) fresh = false;
    }
    if (g_engine.NewTrickFlag) {
        g_engine.NewTrickFlag = false;
        fresh = true;
    }
    return fresh;
}

void UpdateLead(int cardsOnTable, bool newTrick) {
    if (!newTrick) return;
    const TableRow& table = g_cards.TableCards;
    if (cardsOnTable == 4) {
        // All four appeared at once: no order was seen, so the user's card stands as the lead.
        g_engine.LeadCard = table[SeatUser];
        return;
    }
    if (cardsOnTable == 0) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int before = (seat + kSeats - 1) % kSeats;
        if (!table[seat].IsEmpty() && table[before].IsEmpty()) {
            g_engine.LeadCard = table[seat];
            return;
        }
    }
}

int FreeHistoryColumn() {
    for (int col = 0; col < kHistoryTricks; ++col) {
        bool empty = true;
        for (int seat = 0; seat < kSeats; ++seat) empty = empty && g_engine.TrickHistory[seat][col].IsEmpty();
        if (empty) return col;
    }
    return -1;
}

bool InHistory(const CCard& card) {
    for (const auto& row : g_engine.TrickHistory) {
        for (const CCard& stored : row) {
            if (stored.SameCard(card)) return true;
        }
    }
    return false;
}

void RecordSeats(int cardsOnTable, bool newTrick) {
    const int col = FreeHistoryColumn();
    for (int seat = 0; seat < kSeats; ++seat) {
        g_engine.TableSnapshot[seat] = g_cards.TableCards[seat];
        if (cardsOnTable == 4) {
            CCard& full = g_engine.LastFullTable[seat];
            full = g_cards.TableCards[seat];
            if (full.SameCard(g_engine.LeadCard)) full.mark = 1;
        }
        if (!newTrick) continue;
        const CCard& finished = g_engine.LastFullTable[seat];
        if (col >= 0 && !InHistory(finished)) g_engine.TrickHistory[seat][col] = finished;
        g_engine.PreviousTrick[seat] = finished;
    }
}

void MarkShownOut() {
    const CCard& lead = g_engine.LeadCard;
    if (lead.IsEmpty()) return;
    bool leadOnTable = false;
    for (const CCard& card : g_cards.TableCards) leadOnTable = leadOnTable || card.SameCard(lead);
    if (!leadOnTable) return;
    for (int seat = 0; seat < 3; ++seat) {
        const CCard& card = g_cards.TableCards[seat];
        if (!card.IsEmpty() && card.suit != lead.suit) MarkVoid(lead.suit, seat);
    }
}

void MarkExhaustedSuits() {
    for (char suit : kVoidOrder) {
        if (CountSuit(g_engine.UnseenCards, suit) > 0) continue;
        for (int seat = 0; seat < 3; ++seat) MarkVoid(suit, seat);
    }
}

}  // namespace

void MarkVoid(char suit, int seat) {
    if (seat < 0 || seat > 2) return;
    const int column = suit == 'C' ? 3 : suit == 'D' ? 2 : suit == 'H' ? 1 : 0;
    g_engine.VoidMarks[seat][column] = suit;
}

void CountTrick(char ledSuit) {
    const TableRow& table = g_cards.TableCards;
    const char trump = g_cards.TrumpSuit;
    const bool trumped = CountOnTable(trump) > 0;
    int winner = -1, best = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CCard& card = table[seat];
        const bool candidate = card.IsValid() && (card.suit == trump || (!trumped && card.suit == ledSuit));
        if (candidate && card.RankValue() > best) {
            best = card.RankValue();
            winner = seat;
        }
    }
    if (winner < 0) return;
    bool changed = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        changed = changed || (!table[seat].IsEmpty() && table[seat].Differs(g_engine.CountedTrick[seat]));
    }
    if (changed) ++g_engine.TricksWon[winner];
    g_engine.CountedTrick = table;
}

void ObserveTable() {
    RefreshUnseen();
    const int cards = CardsOnTable();
    const bool newTrick = IsNewTrick();
    UpdateLead(cards, newTrick);
    RecordSeats(cards, newTrick);
    if (cards == 4) CountTrick(g_engine.LeadCard.suit);
    MarkShownOut();
    MarkExhaustedSuits();
}

