#include "pack/TrumpInference.h"

#include <algorithm>
#include <map>
#include <set>

#include "pack/TricksSeen.h"

namespace {

// Two suit drawings are other suits only where the deals tell them apart
// (one suit may show in several drawings): both labelled otherwise, or both
// seen in one deal with one rank drawing, a card a deal holds once.
std::set<std::pair<long, long>> SuitsApart(const std::map<int, DealTricks>& deals) {
    std::set<std::pair<long, long>> apart;
    for (const auto& [number, deal] : deals) {
        std::map<long, std::set<long>> suitsOfRank;
        for (const TrickSeen& trick : deal.tricks) {
            for (const auto& card : trick.cards) suitsOfRank[card->first].insert(card->second);
        }
        for (const auto& [rank, suits] : suitsOfRank) {
            for (long a : suits) {
                for (long b : suits) {
                    if (a < b) apart.emplace(a, b);
                }
            }
        }
    }
    return apart;
}

}  // namespace

// The winning card's suit sign shows the trump suit read.
std::vector<std::size_t> SettleTrumps(const ScreensSeen& screens, GlyphLabelling& labelling) {
    const std::map<int, DealTricks> deals = Tricks(screens, labelling);
    const std::set<std::pair<long, long>> apart = SuitsApart(deals);
    const auto otherSuits = [&](long a, long b) { return (a < 0 && b < 0 && a != b) || apart.count(std::minmax(a, b)); };
    std::map<long, std::set<char>> trumps;  // by suit drawing
    for (const auto& [number, deal] : deals) {
        if (deal.Trump() == 'Z') continue;
        for (std::size_t t = 0; t < deal.tricks.size(); ++t) {
            const TrickSeen& trick = deal.tricks[t];
            const std::optional<int> winner = deal.Winner(t);
            if (!winner || !trick.leader || !trick.told) continue;
            const long won = trick.cards[static_cast<std::size_t>(*winner)]->second;
            if (won >= 0 && otherSuits(won, trick.cards[static_cast<std::size_t>(*trick.leader)]->second)) {
                trumps[won].insert(deal.Trump());
            }
        }
    }
    std::vector<std::size_t> settled;
    for (const auto& [node, suits] : trumps) {
        if (suits.size() != 1) continue;  // the deals disagree: the user tells
        const std::size_t drawing = static_cast<std::size_t>(node);
        labelling.Infer(drawing, *suits.begin());
        settled.push_back(drawing);
    }
    return settled;
}

// The suit that won a trick of a suit led (both told) is the trump suit,
// and every trump sign drawing its deal showed shows it.
std::vector<std::size_t> SettleTrumpSigns(const ScreensSeen& screens, GlyphLabelling& labelling) {
    std::map<std::size_t, std::set<char>> suits;  // by sign drawing
    for (const auto& [number, deal] : Tricks(screens, labelling)) {
        for (std::size_t t = 0; t < deal.tricks.size(); ++t) {
            const TrickSeen& trick = deal.tricks[t];
            const std::optional<int> winner = deal.Winner(t);
            if (!winner || !trick.leader || !trick.told) continue;
            const long won = trick.cards[static_cast<std::size_t>(*winner)]->second;
            const long led = trick.cards[static_cast<std::size_t>(*trick.leader)]->second;
            // A told suit's node is minus its letter.
            if (won >= 0 || led >= 0 || won == led) continue;
            for (std::size_t sign : deal.signs) suits[sign].insert(static_cast<char>(-won));
        }
    }
    std::vector<std::size_t> settled;
    for (const auto& [drawing, shown] : suits) {
        if (shown.size() != 1 || labelling.Glyphs()[drawing].label) continue;  // the deals disagree: the user tells
        labelling.Infer(drawing, *shown.begin());
        settled.push_back(drawing);
    }
    return settled;
}
