#include "pack/HandFitting.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "recog/GlyphTable.h"

void DrawingEvidence::Allow(const std::set<char>& labels) {
    if (!possible) {
        possible = labels;
        return;
    }
    std::erase_if(*possible, [&](char label) { return !labels.count(label); });
}

namespace {

using Cards = std::vector<std::string>;

// What a place of a hand holds in one way the hand fits: a card (with the
// suit of the card to its right, 0 for none) or nothing (rank 0).
struct Outcome {
    char rank = 0, suit = 0, rightSuit = 0;
    auto operator<=>(const Outcome&) const = default;
};

// What a place showed: its rank and suit labels, and whether its card edge
// showed a card there.
struct PlaceShown {
    char rank = 0, suit = 0;
    std::optional<bool> card;
};

// The ways `cards` (left to right) stand at the places, each place holding
// a card or nothing, in order: the outcomes each place can take. Where
// `edges`, a place's card edge says whether it holds a card.
struct Fit {
    const std::vector<PlaceShown>& places;
    const Cards& cards;
    bool edges;

    bool CanHold(std::size_t place, std::size_t card) const {
        const PlaceShown& p = places[place];
        const bool rankFits = p.rank == 0 || p.rank == kAmbiguous || p.rank == cards[card][0];
        const bool suitFits = !IsSuit(p.suit) || p.suit == cards[card][1];
        return rankFits && suitFits && !(edges && p.card == false);
    }
    bool CanBeEmpty(std::size_t place) const {
        const PlaceShown& p = places[place];
        const bool rankFits = p.rank == 0 || p.rank == kAmbiguous || p.rank == kNoCharacter;
        return rankFits && !(edges && p.card == true);
    }

    // Adds each place's outcomes; false when the cards fit nowhere.
    bool Outcomes(std::vector<std::set<Outcome>>& outcomes, bool fan) const;
};

bool Fit::Outcomes(std::vector<std::set<Outcome>>& outcomes, bool fan) const {
    const std::size_t m = places.size(), n = cards.size();
    // after[i][j]: places i on can take cards j on; before[i][j]: places
    // before i took the cards before j.
    std::vector<std::vector<char>> after(m + 1, std::vector<char>(n + 1, 0)), before(m + 1, std::vector<char>(n + 1, 0));
    after[m][n] = 1;
    for (std::size_t i = m; i-- > 0;) {
        for (std::size_t j = 0; j <= n; ++j) {
            after[i][j] = (CanBeEmpty(i) && after[i + 1][j]) || (j < n && CanHold(i, j) && after[i + 1][j + 1]);
        }
    }
    if (!after[0][0]) return false;
    before[0][0] = 1;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j <= n; ++j) {
            if (!before[i][j]) continue;
            if (CanBeEmpty(i) && after[i + 1][j]) {
                before[i + 1][j] = 1;
                outcomes[i].insert(Outcome{});
            }
            if (j < n && CanHold(i, j) && after[i + 1][j + 1]) {
                before[i + 1][j + 1] = 1;
                // A fan reads from the right: a covered suit sign takes the suit of the card to the right.
                const char right = fan && j + 1 < n ? cards[j + 1][1] : 0;
                outcomes[i].insert(Outcome{cards[j][0], cards[j][1], right});
            }
        }
    }
    return true;
}

// The hand sorted with its suits in `order`, ranks high to the left.
Cards Sorted(Cards hand, const std::string& order) {
    const std::string ranks = kRanksLowToHigh;
    std::sort(hand.begin(), hand.end(), [&](const std::string& a, const std::string& b) {
        if (a[1] != b[1]) return order.find(a[1]) < order.find(b[1]);
        return ranks.find(a[0]) > ranks.find(b[0]);
    });
    return hand;
}

// The outcomes of each place of the hand a screen showed, over every order
// of the suits; false when the cards fit in none. The cards' edges say
// where cards stand unless the hand fits nowhere so: a game may draw its
// cards' edges otherwise.
bool FitHand(const ScreenSeen& screen, const Cards& hand, std::string suits, const GlyphLabelling& labelling,
             std::vector<std::set<Outcome>>& outcomes) {
    std::vector<PlaceShown> places;
    for (const auto& [place, card] : screen.hand) {
        places.push_back(PlaceShown{LabelOf(card.rank, labelling), LabelOf(card.suit, labelling), card.shown});
    }
    std::sort(suits.begin(), suits.end());
    for (bool edges : {true, false}) {
        outcomes.assign(places.size(), {});
        bool fits = false;
        do {
            const Cards sorted = Sorted(hand, suits);
            fits = Fit{places, sorted, edges}.Outcomes(outcomes, screen.fan) || fits;
        } while (std::next_permutation(suits.begin(), suits.end()));
        if (fits) return true;
    }
    return false;
}

// A rank box holds its card's rank, or nothing where no card is. A suit box
// holds its card's suit, or nothing where a fan's card to the right tells
// the same suit; where no card is, it is never read.
void Allow(const ScreenSeen& screen, const std::vector<std::set<Outcome>>& outcomes,
           std::map<std::size_t, DrawingEvidence>& evidence) {
    std::size_t i = 0;
    for (const auto& [place, card] : screen.hand) {
        std::set<char> ranks, suits;
        for (const Outcome& o : outcomes[i]) {
            ranks.insert(o.rank ? o.rank : kNoCharacter);
            if (!o.rank) suits.insert({'C', 'D', 'H', 'S', kNoCharacter});
            if (o.rank) suits.insert(o.suit);
            if (o.rank && screen.fan && o.rightSuit == o.suit) suits.insert(kNoCharacter);
        }
        if (card.rank && card.rank->drawing) evidence[*card.rank->drawing].Allow(ranks);
        if (card.suit && card.suit->drawing) evidence[*card.suit->drawing].Allow(suits);
        ++i;
    }
}

}  // namespace

bool GatherEvidence(const ScreensSeen& screens, const GlyphLabelling& labelling,
                    std::map<std::size_t, DrawingEvidence>& evidence, std::string& why, bool openOnly) {
    std::map<int, Played> seats, gone;  // gone: played by the screen read, by deal
    if (!SeatCards(screens, labelling, seats, why)) return false;
    for (const auto& [number, screen] : screens) {
        Played& out = gone[screen.deal];
        for (std::size_t seat = 0; seat < 4; ++seat) out[seat].push_back(TableCard(screen, seat, labelling));
        const std::size_t seat = static_cast<std::size_t>(screen.handSeat);
        const std::vector<std::string>& played = seats[screen.deal][seat];
        if (screen.hand.empty() || (openOnly && !HasOpenDrawing(screen, labelling))) continue;
        if (played.size() != kCardsInHand) continue;  // the hand cannot be told
        Cards hand;
        std::string suits;
        for (const std::string& card : played) {
            if (Holds(out[seat], card)) continue;
            hand.push_back(card);
            if (suits.find(card[1]) == std::string::npos) suits += card[1];
        }
        // A hand read once its seat played all it held is the next deal's,
        // shown before its bidding was seen.
        if (hand.empty()) continue;
        std::vector<std::set<Outcome>> outcomes;
        if (!FitHand(screen, hand, suits, labelling, outcomes)) {
            why = "deal " + std::to_string(screen.deal) + ": the hand read on screen " + std::to_string(number) +
                  " is not the cards its seat played";
            return false;
        }
        Allow(screen, outcomes, evidence);
    }
    return true;
}
