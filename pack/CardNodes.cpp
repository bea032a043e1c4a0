#include "pack/CardNodes.h"

#include <algorithm>
#include <map>
#include <string>

#include "recog/GlyphTable.h"

int OrderOf(char rank) { return static_cast<int>(std::string(kRanksLowToHigh).find(rank)); }

namespace {

// A glyph not labelled yet, by its drawing's number; kNoNode for any other.
long OpenDrawing(const std::optional<GlyphSeen>& seen, char label) {
    return seen && seen->drawing && !label ? static_cast<long>(*seen->drawing) : kNoNode;
}

}  // namespace

// A drawing by its number, a rank the reader told or a drawing's label by
// -1 - its place in the order.
long RankNode(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling) {
    const char label = LabelOf(seen, labelling);
    return IsRank(label) ? RankOrder::Known(OrderOf(label)) : OpenDrawing(seen, label);
}

// As far as telling two cards of one suit: its label, or the drawing
// itself (one drawing shows one character).
long SuitNode(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling) {
    const char label = LabelOf(seen, labelling);
    return IsSuit(label) ? -label : OpenDrawing(seen, label);
}

TableNodes TableOf(const ScreenSeen& screen, const GlyphLabelling& labelling) {
    TableNodes table;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::optional<GlyphSeen>& rank = screen.table[seat].rank;
        if (!rank || LabelOf(rank, labelling) == kNoCharacter) continue;
        table[seat] = std::pair{RankNode(rank, labelling), SuitNode(screen.table[seat].suit, labelling)};
    }
    return table;
}

// In a fan a sign the card to its right covers reads as nothing, and the
// card takes the suit read to its right, as the reader does; left of a sign
// not told yet, the suit is not known.
std::vector<Card> HandCards(const ScreenSeen& screen, const GlyphLabelling& labelling) {
    std::vector<Card> cards;
    if (!screen.fan) {
        for (const auto& [place, card] : screen.hand) {
            const long rank = RankNode(card.rank, labelling), suit = SuitNode(card.suit, labelling);
            if (rank != kNoNode && suit != kNoNode) cards.emplace_back(rank, suit);
        }
        return cards;
    }
    long carried = kNoNode;
    for (auto at = screen.hand.rbegin(); at != screen.hand.rend(); ++at) {
        const CardSeen& card = at->second;
        const long rank = RankNode(card.rank, labelling);
        if (rank == kNoNode) continue;
        const char sign = LabelOf(card.suit, labelling);
        if (IsSuit(sign)) {
            carried = -sign;
        } else if (IsSignOrNothing(sign)) {
            if (carried != -SuitOfSignOrNothing(sign)) carried = kNoNode;
        } else if (card.suit && sign != kNoCharacter) {
            carried = kNoNode;
        }
        // A drawing not labelled yet may be a place between cards showing
        // no rank: where the card's edge shows none, it is no card.
        const bool aCard = IsRank(LabelOf(card.rank, labelling)) || card.shown.value_or(true);
        if (carried != kNoNode && aCard) cards.emplace_back(rank, carried);
    }
    std::reverse(cards.begin(), cards.end());
    return cards;
}

void AddSuits(const std::vector<Card>& cards, RankOrder& order) {
    std::map<long, std::vector<long>> bySuit;
    for (const auto& [rank, suit] : cards) bySuit[suit].push_back(rank);
    for (auto& [suit, ranks] : bySuit) order.Distinct(std::move(ranks));
}
