/*
 * Keeps the engine's memory of the deal in step with each scan of the card tables. ObserveTable
 * runs the steps in a fixed order. The unseen cards are rebuilt first, because the exhausted-suit
 * check counts them. The new-trick test reads the snapshot before RecordSeats overwrites it, and
 * the lead is settled before the full table is stored and counted. Void marks come both from a
 * seat failing to follow the lead and from suits that have no unseen cards left.
 */
#include "engine/TableTracking.h"

namespace {

// Suits in the order of the void-mark columns, from spades in column 0 to clubs in column 3.
constexpr char kVoidOrder[] = {'S', 'H', 'D', 'C'};

}  // namespace

// Unseen cards are the deck's cards with every card in the hand cleared, rebuilt from the deck on
// each scan rather than updated.
void TableTracking::RefreshUnseen() {
    tracked_.UnseenCards = cards_.DeckCards;
    for (const CCard& held : cards_.HandCards) {
        for (CCard& unseen : tracked_.UnseenCards) {
            if (unseen.SameCard(held)) unseen.Clear();
        }
    }
}

// Nothing the previous call saw is still on the table.
bool TableTracking::IsNewTrick() const {
    // A seat still showing the same card as the last snapshot means the trick goes on. Empty seats
    // don't count against freshness, so an empty table reads as new.
    bool fresh = true;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CCard& card = cards_.TableCards[seat];
        if (!card.IsEmpty() && card.SameCard(tracked_.TableSnapshot[seat])) fresh = false;
    }
    // A set NewTrickFlag forces a new trick once and is consumed here; the const method can clear
    // it because it writes through the tracked_ reference.
    if (tracked_.NewTrickFlag) {
        tracked_.NewTrickFlag = false;
        fresh = true;
    }
    return fresh;
}

void TableTracking::UpdateLead(int cardsOnTable, bool newTrick) {
    if (!newTrick) return;
    const TableRow& table = cards_.TableCards;
    if (cardsOnTable == 4) {
        // All four appeared at once: no order was seen, so the user's card stands as the lead.
        tracked_.LeadCard = table[SeatUser];
        return;
    }
    if (cardsOnTable == 0) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        // The leader is the seat whose card is down while the seat before it in play order is
        // still empty. For example, cards at seats 2 and 3 with seat 1 empty make seat 2 the lead.
        const int before = (seat + kSeats - 1) % kSeats;
        if (!table[seat].IsEmpty() && table[before].IsEmpty()) {
            tracked_.LeadCard = table[seat];
            return;
        }
    }
}

// The first trick column with no card at any seat, or -1 once every column holds a trick.
int TableTracking::FreeHistoryColumn() const {
    for (int col = 0; col < kHistoryTricks; ++col) {
        bool empty = true;
        for (int seat = 0; seat < kSeats; ++seat) empty = empty && tracked_.TrickHistory[seat][col].IsEmpty();
        if (empty) return col;
    }
    return -1;
}

bool TableTracking::InHistory(const CCard& card) const {
    for (const auto& row : tracked_.TrickHistory) {
        for (const CCard& stored : row) {
            if (stored.SameCard(card)) return true;
        }
    }
    return false;
}

// The snapshot is taken on every scan for the next IsNewTrick. A full table is copied to
// LastFullTable with its lead card marked. On a new trick, that copy goes into the free history
// column, skipping cards already stored, and becomes PreviousTrick. When all four cards appear at
// once on a new trick, the copy is refreshed first, so the current table is the one recorded.
void TableTracking::RecordSeats(int cardsOnTable, bool newTrick) {
    const int col = FreeHistoryColumn();
    for (int seat = 0; seat < kSeats; ++seat) {
        tracked_.TableSnapshot[seat] = cards_.TableCards[seat];
        if (cardsOnTable == 4) {
            CCard& full = tracked_.LastFullTable[seat];
            full = cards_.TableCards[seat];
            if (full.SameCard(tracked_.LeadCard)) full.mark = 1;
        }
        if (!newTrick) continue;
        const CCard& finished = tracked_.LastFullTable[seat];
        if (col >= 0 && !InHistory(finished)) tracked_.TrickHistory[seat][col] = finished;
        tracked_.PreviousTrick[seat] = finished;
    }
}

void TableTracking::MarkShownOut() {
    const CCard& lead = tracked_.LeadCard;
    if (lead.IsEmpty()) return;
    bool leadOnTable = false;
    for (const CCard& card : cards_.TableCards) leadOnTable = leadOnTable || card.SameCard(lead);
    if (!leadOnTable) return;
    // Only seats 0 to 2 are marked, the range MarkVoid accepts. A seat that played off the led
    // suit while the lead card is still down holds none of that suit.
    for (int seat = 0; seat < 3; ++seat) {
        const CCard& card = cards_.TableCards[seat];
        if (!card.IsEmpty() && card.suit != lead.suit) MarkVoid(lead.suit, seat);
    }
}

// When no unseen card of a suit is left, none of seats 0 to 2 can hold it.
void TableTracking::MarkExhaustedSuits() {
    for (char suit : kVoidOrder) {
        if (CountSuit(tracked_.UnseenCards, suit) > 0) continue;
        for (int seat = 0; seat < 3; ++seat) MarkVoid(suit, seat);
    }
}

void TableTracking::MarkVoid(char suit, int seat) {
    if (seat < 0 || seat > 2) return;
    // The column follows kVoidOrder; any character other than C, D or H lands in the spades
    // column.
    const int column = suit == 'C' ? 3 : suit == 'D' ? 2 : suit == 'H' ? 1 : 0;
    tracked_.VoidMarks[seat][column] = suit;
}

void TableTracking::CountTrick(char ledSuit) {
    const TableRow& table = cards_.TableCards;
    const char trump = cards_.TrumpSuit;
    // Once any trump is down only trumps compete, otherwise only the led suit does. For example,
    // with hearts led and the nine, king and four of hearts plus the two of trumps on the table,
    // the two wins.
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
    // The trick is credited only when some card on the table differs from the last one counted, so
    // repeated scans of one full table add a single trick.
    bool changed = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        changed = changed || (!table[seat].IsEmpty() && table[seat].Differs(tracked_.CountedTrick[seat]));
    }
    if (changed) ++tracked_.TricksWon[winner];
    tracked_.CountedTrick = table;
}

void TableTracking::ObserveTable() {
    RefreshUnseen();
    const int cards = CardsOnTable();
    const bool newTrick = IsNewTrick();
    UpdateLead(cards, newTrick);
    RecordSeats(cards, newTrick);
    if (cards == 4) CountTrick(tracked_.LeadCard.suit);
    MarkShownOut();
    MarkExhaustedSuits();
}

