#include "pack/TricksSeen.h"

#include <algorithm>

bool TrickSeen::Complete() const {
    return std::all_of(cards.begin(), cards.end(), [](const auto& c) { return c && c->first != kNoNode && c->second != kNoNode; });
}

bool DealTricks::Whole() const {
    return tricks.size() == kCardsInHand && std::all_of(tricks.begin(), tricks.end(), [](const TrickSeen& t) { return t.Complete(); });
}

std::optional<int> DealTricks::Winner(std::size_t t) const {
    if (t + 1 >= tricks.size() || !tricks[t + 1].told) return std::nullopt;
    return tricks[t + 1].leader;
}

namespace {

// The seat leading the cards on the table: seats play in turn (the next
// seat is the one numbered after), so the cards of a trick under way stand
// at a run of seats from the leader's. None for an empty or full table.
std::optional<int> LeaderOf(const TableNodes& cards) {
    const int shown = static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c.has_value(); }));
    if (shown == 0 || shown == 4) return std::nullopt;
    for (int seat = 0; seat < 4; ++seat) {
        if (!cards[static_cast<std::size_t>(seat)] || cards[static_cast<std::size_t>((seat + 3) % 4)]) continue;
        bool run = true;
        for (int k = 1; k < shown; ++k) run = run && cards[static_cast<std::size_t>((seat + k) % 4)].has_value();
        return run ? std::optional<int>(seat) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::map<int, DealTricks> Tricks(const ScreensSeen& screens, const GlyphLabelling& labelling) {
    std::map<int, DealTricks> deals;
    for (const auto& [number, screen] : screens) {
        const TableNodes table = TableOf(screen, labelling);
        if (std::none_of(table.begin(), table.end(), [](const auto& c) { return c.has_value(); })) continue;
        DealTricks& deal = deals[screen.deal];
        if (screen.trump != 'Z') deal.trumps.insert(screen.trump);
        if (screen.trumpSign && screen.trumpSign->drawing) deal.signs.insert(*screen.trumpSign->drawing);
        std::vector<TrickSeen>& tricks = deal.tricks;
        // A card that differs from the one a seat showed starts a new trick.
        const bool same = !tricks.empty() && std::equal(table.begin(), table.end(), tricks.back().cards.begin(),
                                                        [](const auto& now, const auto& before) { return !now || !before || now == before; });
        if (!same) tricks.emplace_back();
        TrickSeen& trick = tricks.back();
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (table[seat]) trick.cards[seat] = table[seat];
        }
        if (const std::optional<int> leader = LeaderOf(table)) {
            trick.told = trick.told && (!trick.leader || trick.leader == leader);
            trick.leader = leader;
        }
    }
    std::erase_if(deals, [](const auto& deal) { return !deal.second.Whole(); });
    return deals;
}
