/*
 * Turns the card tables and the engine's memory into a KnownDeal for the seat to play, or into a
 * reason the table cannot be a deal. KnowDeal puts the held and table cards into a 52-bit set to
 * catch repeats, checks that the trick leads up to the seat to play, and works out each seat's
 * hand size. It takes back the other hand of our side from SeenHands when that still fits. Unseen
 * cards not in the set form the pool, and voids come from the engine's marks and from the trick.
 */
#include "engine/DealKnowledge.h"

#include <bitset>


int SuitIndex(char suit) {
    for (int i = 0; i < 4; ++i) {
        if (kKnowledgeSuits[i] == suit) return i;
    }
    return -1;
}

namespace {

// Gives bit 0 to 51 for rank values 2 to 14: a hearts card of rank value 14 gives 1*13+12 = 25. It
// is only meaningful for cards that pass IsCard.
int CardIndex(const CCard& card) { return SuitIndex(card.suit) * 13 + card.RankValue() - 2; }

bool IsCard(const CCard& card) { return SuitIndex(card.suit) >= 0 && card.RankValue() >= 2; }

using CardSet = std::bitset<52>;

// The cards of a list, or the first card it holds twice.
struct Gathered {
    std::vector<CCard> cards;
    CardSet set;
    std::string twice;
};

template <typename Cards>
void Gather(Gathered& g, const Cards& cards) {
    for (const CCard& card : cards) {
        if (!IsCard(card)) continue;
        // On a repeat, twice keeps the latest repeated card, but the card is still appended, so
        // the list holds it twice.
        if (g.set.test(CardIndex(card))) g.twice = std::string{card.rank, card.suit};
        g.set.set(CardIndex(card));
        g.cards.push_back(card);
    }
}

CardSet PlayedCards(const GameContext& game) {
    Gathered played;
    for (const auto& row : game.engine.TrickHistory) Gather(played, row);
    Gather(played, game.engine.PreviousTrick);
    Gather(played, game.cards.TableCards);
    return played.set;
}

DealKnowledge Contradiction(std::string why) {
    DealKnowledge k;
    k.contradiction = std::move(why);
    return k;
}

// The seats that played to this trick lead up to the seat to play.
bool TrickLeadsTo(const TableRow& table, int toPlay, int& leader, std::vector<CCard>& trick) {
    int played = 0;
    for (const CCard& card : table) played += !card.IsEmpty();
    if (played == kSeats) return false;
    // The seats that have played sit just before the seat to play. With toPlay 3 and two cards
    // down, the leader is (3+4-2)%4 = 1, so seats 1 and 2 must show cards and seats 3 and 0 must
    // be empty. Any other layout fails, as does a full trick.
    leader = (toPlay + kSeats - played) % kSeats;
    for (int k = 0; k < kSeats; ++k) {
        const CCard& card = table[(leader + k) % kSeats];
        if ((k < played) != IsCard(card)) return false;
        if (k < played) trick.push_back(card);
    }
    return true;
}

// The other hand of our side as the screen last showed it, less what it has
// played since; empty when that memory cannot be this deal's.
std::vector<CCard> OtherHandNow(const Hand& seenHand, int size, const CardSet& held, const CardSet& played) {
    std::vector<CCard> now;
    for (const CCard& card : seenHand) {
        if (!IsCard(card) || played.test(CardIndex(card))) continue;
        // If a remembered card that was not played is now held or on the table, the memory belongs
        // to another deal, so the whole hand is dropped.
        if (held.test(CardIndex(card))) return {};
        now.push_back(card);
    }
    // A size that differs from the derived hand size also drops the memory, which leaves that seat
    // hidden.
    return static_cast<int>(now.size()) == size ? now : std::vector<CCard>{};
}

void MarkVoids(const EngineState& memory, KnownDeal& deal) {
    for (int seat = 0; seat < 3; ++seat) {
        for (int suit = 0; suit < 4; ++suit) deal.voids[seat][suit] = memory.VoidMarks[seat][suit] != '.';
    }
    const std::vector<CCard>& trick = deal.position.trick;
    for (std::size_t k = 1; k < trick.size(); ++k) {
        // A card off the led suit shows that its seat, the k-th after the leader, is void in the
        // led suit.
        if (trick[k].suit != trick[0].suit) deal.voids[(deal.position.leader + k) % kSeats][SuitIndex(trick[0].suit)] = true;
    }
}

bool IsTrump(char suit) { return suit == kNoTrump || SuitIndex(suit) >= 0; }

}  // namespace

DealKnowledge KnowDeal(const GameContext& game, int toPlay) {
    const CardTables& cards = game.cards;
    Gathered seen;
    Gather(seen, cards.HandCards);
    const int handSize = static_cast<int>(seen.cards.size());
    if (handSize == 0) return Contradiction("no card in the hand");
    const std::vector<CCard> hand = seen.cards;
    Gather(seen, cards.TableCards);
    if (!seen.twice.empty()) return Contradiction("the card " + seen.twice + " is seen twice");
    if (!IsTrump(cards.TrumpSuit)) return Contradiction("no trump suit is known");

    DealKnowledge k;
    KnownDeal& deal = k.deal;
    deal.toPlay = toPlay;
    deal.position.trump = cards.TrumpSuit;
    if (!TrickLeadsTo(cards.TableCards, toPlay, deal.position.leader, deal.position.trick)) {
        return Contradiction("the table does not lead up to the seat to play");
    }
    for (int seat = 0; seat < kSeats; ++seat) deal.handSize[seat] = handSize;
    // Every seat starts with the seat to play's count, and each seat that played to this trick has
    // one fewer. With five held cards and leader 1 with two cards down, seats 1 and 2 hold 4 and
    // seats 3 and 0 hold 5.
    for (std::size_t i = 0; i < deal.position.trick.size(); ++i) --deal.handSize[(deal.position.leader + i) % kSeats];

    deal.position.hands[toPlay] = hand;
    const int other = (toPlay + 2) % kSeats;
    deal.position.hands[other] = OtherHandNow(game.engine.SeenHands[other], deal.handSize[other], seen.set, PlayedCards(game));
    Gather(seen, deal.position.hands[other]);
    // Hidden seats are the opponents, plus the other hand of our side when its memory was dropped.
    for (int seat = 0; seat < kSeats; ++seat) deal.hidden[seat] = seat != toPlay && deal.position.hands[seat].empty();

    for (const CCard& card : game.engine.UnseenCards) {
        if (!IsCard(card) || seen.set.test(CardIndex(card))) continue;
        seen.set.set(CardIndex(card));
        deal.pool.push_back(card);
    }
    int places = 0;
    for (int seat = 0; seat < kSeats; ++seat) places += deal.hidden[seat] ? deal.handSize[seat] : 0;
    const int unseen = static_cast<int>(deal.pool.size());
    if (unseen < places) {
        return Contradiction(std::to_string(places) + " places in the hidden hands and " + std::to_string(unseen) +
                             " unseen cards to fill them");
    }
    // Unseen cards beyond what the hidden hands can hold must have been played out of sight, for
    // example 12 unseen cards for 10 places leave 2.
    deal.playedUnseen = unseen - places;
    if (deal.playedUnseen > kHandSlots) {
        return Contradiction(std::to_string(deal.playedUnseen) + " cards played out of sight");
    }
    MarkVoids(game.engine, deal);
    k.known = true;
    return k;
}
