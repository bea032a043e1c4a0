#include "pack/RankInference.h"

#include <array>
#include <map>
#include <set>

#include "pack/CardNodes.h"
#include "pack/TricksSeen.h"

namespace {

// Each deal's cards on the table, by seat, and the last screen that showed
// a card put down.
struct DealTable {
    std::array<std::set<Card>, 4> bySeat;
    int lastPlay = -1;
};

std::map<int, DealTable> Tables(const ScreensSeen& screens, const GlyphLabelling& labelling) {
    std::map<int, DealTable> deals;
    std::map<int, TableNodes> before;  // the table the deal's screen before showed
    for (const auto& [number, screen] : screens) {
        DealTable& deal = deals[screen.deal];
        TableNodes& last = before[screen.deal];
        const TableNodes table = TableOf(screen, labelling);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const std::optional<Card>& card = table[seat];
            if (card && card->first != kNoNode && card->second != kNoNode) {
                deal.bySeat[seat].insert(*card);
                if (card != last[seat]) deal.lastPlay = number;
            }
        }
        last = table;
    }
    return deals;
}

// A hand's cards and, where the hand is its deal's, the cards the other
// seats played in the deal: they are all distinct. A hand is its deal's
// where the deal went on after it (the next deal's hand may show before
// its bidding); where a card shows twice the reads disagree, and the hand
// alone is taken.
std::vector<Card> WithOtherSeats(std::vector<Card> cards, const ScreenSeen& screen, int number,
                                 const std::map<int, DealTable>& tables) {
    const auto deal = tables.find(screen.deal);
    if (deal == tables.end() || number >= deal->second.lastPlay) return cards;
    std::set<Card> all(cards.begin(), cards.end());
    const std::size_t handCards = cards.size();
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (static_cast<int>(seat) == screen.handSeat) continue;
        for (const auto& card : deal->second.bySeat[seat]) {
            if (!all.insert(card).second) {
                cards.resize(handCards);
                return cards;
            }
            cards.push_back(card);
        }
    }
    return cards;
}

// In a hand the cards of one suit stand high to the left.
void HandOrders(const ScreensSeen& screens, const GlyphLabelling& labelling, RankOrder& order) {
    const std::map<int, DealTable> tables = Tables(screens, labelling);
    for (const auto& [number, screen] : screens) {
        const std::vector<Card> cards = HandCards(screen, labelling);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                if (cards[i].second == cards[j].second) order.Below(cards[i].first, cards[j].first);
            }
        }
        AddSuits(WithOtherSeats(cards, screen, number, tables), order);
    }
}

// The winner of a trick leads the next, and its card ranks above every
// other card of its suit in the trick (the highest of the suit led, or
// the highest trump).
void TrickOrders(const ScreensSeen& screens, const GlyphLabelling& labelling, RankOrder& order) {
    for (const auto& [number, deal] : Tricks(screens, labelling)) {
        for (std::size_t t = 0; t < deal.tricks.size(); ++t) {
            const std::optional<int> winner = deal.Winner(t);
            if (!winner) continue;
            const Card& won = *deal.tricks[t].cards[static_cast<std::size_t>(*winner)];
            for (const auto& card : deal.tricks[t].cards) {
                if (*card != won && card->second == won.second) order.Below(won.first, card->first);
            }
        }
        std::vector<Card> cards;
        for (const TrickSeen& trick : deal.tricks) {
            for (const auto& card : trick.cards) cards.push_back(*card);
        }
        AddSuits(cards, order);
    }
}

}  // namespace

std::vector<std::size_t> SettleRanksByOrder(const ScreensSeen& screens, GlyphLabelling& labelling) {
    RankOrder order;
    HandOrders(screens, labelling, order);
    TrickOrders(screens, labelling, order);
    std::vector<std::size_t> settled;
    for (const auto& [node, rank] : order.Settle().value_or(std::map<long, int>{})) {
        const std::size_t drawing = static_cast<std::size_t>(node);
        labelling.Infer(drawing, kRanksLowToHigh[rank]);
        settled.push_back(drawing);
    }
    return settled;
}
