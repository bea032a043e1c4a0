#include "pack/GlyphInference.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"

namespace {

constexpr char kRanksLowToHigh[] = "23456789TJQKA";
constexpr std::size_t kCardsInHand = 13;

bool IsRank(char c) { return c != 0 && std::string(kRanksLowToHigh).find(c) != std::string::npos; }
bool IsSuit(char c) { return c == 'C' || c == 'D' || c == 'H' || c == 'S'; }

char LabelOf(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling) {
    if (!seen) return 0;
    if (seen->drawing) return labelling.Glyphs()[*seen->drawing].label;
    return seen->read == '.' ? 0 : seen->read;
}

bool IsTableFont(int font) { return font == FontId::TableRankB || font == FontId::TableSuitB; }
bool IsRankFont(int font) { return font == FontId::RankA || font == FontId::TableRankB || font == FontId::FanRank; }

bool Holds(const std::vector<std::string>& cards, const std::string& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// What a place of a hand holds in one way the hand fits: a card (with the
// suit of the card to its right, 0 for none) or nothing (rank 0).
struct Outcome {
    char rank = 0, suit = 0, rightSuit = 0;
    auto operator<=>(const Outcome&) const = default;
};

}  // namespace

// The labels of a drawing that read every hand it was seen in as the game
// showed it.
struct GlyphInference::Evidence {
    std::optional<std::set<char>> possible;  // unset until seen in a hand that can be told

    void Allow(const std::set<char>& labels) {
        if (!possible) {
            possible = labels;
            return;
        }
        std::erase_if(*possible, [&](char label) { return !labels.count(label); });
    }
};

// The card on the table at a seat, "" when its glyphs do not tell it.
std::string GlyphInference::TableCard(const Screen& screen, std::size_t seat, const GlyphLabelling& labelling) {
    const char rank = LabelOf(screen.table[seat].rank, labelling), suit = LabelOf(screen.table[seat].suit, labelling);
    return IsRank(rank) && IsSuit(suit) ? std::string{rank, suit} : "";
}

void GlyphInference::BeginScreen(int screen, int deal, int handSeat, char trump) {
    Screen& begun = screens_[screen];
    begun = Screen{};
    begun.deal = deal;
    begun.handSeat = handSeat;
    begun.trump = trump;
    current_ = screen;
}

void GlyphInference::Saw(int font, int place, GlyphSeen seen) {
    const auto at = current_ ? screens_.find(*current_) : screens_.end();
    if (at == screens_.end()) return;
    Screen& screen = at->second;
    if (font == FontId::TrumpSignA) {
        screen.trumpSign = seen;
        return;
    }
    const bool rank = IsRankFont(font);
    CardSeen* card = nullptr;
    if (place >= kTablePlace && place < kTablePlace + 4 && (IsTableFont(font) || font == FontId::RankA || font == FontId::SuitA)) {
        card = &screen.table[static_cast<std::size_t>(place - kTablePlace)];
    } else if (place >= 0 && place < kTablePlace && !IsTableFont(font) && font != FontId::Tokens && font != FontId::TrumpSignA) {
        screen.fan = font == FontId::FanRank || font == FontId::FanSuit;
        // A fan's places count from the right.
        card = &screen.hand[screen.fan ? -place : place];
    }
    if (card) (rank ? card->rank : card->suit) = seen;
}

bool GlyphInference::HasOpenDrawing(const Screen& screen, const GlyphLabelling& labelling) {
    const auto open = [&](const std::optional<GlyphSeen>& seen) { return seen && seen->drawing && !labelling.Glyphs()[*seen->drawing].label; };
    return std::any_of(screen.hand.begin(), screen.hand.end(),
                       [&](const auto& place) { return open(place.second.rank) || open(place.second.suit); });
}

std::vector<int> GlyphInference::Sightings(std::size_t drawings) const {
    std::vector<int> n(drawings, 0);
    const auto count = [&](const std::optional<GlyphSeen>& seen) {
        if (seen && seen->drawing && *seen->drawing < drawings) ++n[*seen->drawing];
    };
    for (const auto& [number, screen] : screens_) {
        for (const CardSeen& card : screen.table) count(card.rank), count(card.suit);
        for (const auto& [place, card] : screen.hand) count(card.rank), count(card.suit);
    }
    return n;
}

bool GlyphInference::SeatCards(const GlyphLabelling& labelling, std::map<int, Played>& seats, std::string& why) const {
    std::map<int, std::array<std::string, 4>> shown;  // the card each seat showed last, by deal
    for (const auto& [number, screen] : screens_) {
        Played& played = seats[screen.deal];
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const std::string card = TableCard(screen, seat, labelling);
            std::string& last = shown[screen.deal][seat];
            // A card stays on the table a while; a play is a card that was not there.
            if (card == last) continue;
            last = card;
            if (card.empty()) continue;
            for (std::size_t other = 0; other < 4; ++other) {
                if (Holds(played[other], card)) {
                    why = "deal " + std::to_string(screen.deal) + ": " + card + " played twice";
                    return false;
                }
            }
            played[seat].push_back(card);
            if (played[seat].size() > kCardsInHand) {
                why = "deal " + std::to_string(screen.deal) + ": a seat played more than 13 cards";
                return false;
            }
        }
    }
    return true;
}

namespace {

using Cards = std::vector<std::string>;

// The ways `cards` (left to right) stand at the places, each place holding
// a card or nothing, in order: the outcomes each place can take.
struct Fit {
    const std::vector<std::pair<char, char>>& labels;  // each place's rank and suit label
    const Cards& cards;

    bool CanHold(std::size_t place, std::size_t card) const {
        const auto [rank, suit] = labels[place];
        const bool rankFits = rank == 0 || rank == kAmbiguous || rank == cards[card][0];
        const bool suitFits = !IsSuit(suit) || suit == cards[card][1];
        return rankFits && suitFits;
    }
    bool CanBeEmpty(std::size_t place) const {
        const char rank = labels[place].first;
        return rank == 0 || rank == kAmbiguous || rank == kNoCharacter;
    }

    // Adds each place's outcomes; false when the cards fit nowhere.
    bool Outcomes(std::vector<std::set<Outcome>>& outcomes, bool fan) const;
};

}  // namespace

namespace {

bool Fit::Outcomes(std::vector<std::set<Outcome>>& outcomes, bool fan) const {
    const std::size_t m = labels.size(), n = cards.size();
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

}  // namespace

bool GlyphInference::Gather(const GlyphLabelling& labelling, std::map<std::size_t, Evidence>& evidence,
                            std::string& why, bool openOnly) const {
    std::map<int, Played> seats, gone;  // gone: played by the screen read, by deal
    if (!SeatCards(labelling, seats, why)) return false;
    for (const auto& [number, screen] : screens_) {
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
        std::vector<std::pair<char, char>> labels;
        std::vector<const CardSeen*> places;
        for (const auto& [place, card] : screen.hand) {
            labels.emplace_back(LabelOf(card.rank, labelling), LabelOf(card.suit, labelling));
            places.push_back(&card);
        }
        std::vector<std::set<Outcome>> outcomes(places.size());
        std::sort(suits.begin(), suits.end());
        bool fits = false;
        do {
            const Cards sorted = Sorted(hand, suits);
            fits = Fit{labels, sorted}.Outcomes(outcomes, screen.fan) || fits;
        } while (std::next_permutation(suits.begin(), suits.end()));
        if (!fits) {
            why = "deal " + std::to_string(screen.deal) + ": the hand read on screen " + std::to_string(number) +
                  " is not the cards its seat played";
            return false;
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            // A rank box holds its card's rank, or nothing where no card is.
            // A suit box holds its card's suit, or nothing where a fan's card
            // to the right tells the same suit; where no card is, it is never read.
            std::set<char> ranks, suits;
            for (const Outcome& o : outcomes[i]) {
                ranks.insert(o.rank ? o.rank : kNoCharacter);
                if (!o.rank) suits.insert({'C', 'D', 'H', 'S', kNoCharacter});
                if (o.rank) suits.insert(o.suit);
                if (o.rank && screen.fan && o.rightSuit == o.suit) suits.insert(kNoCharacter);
            }
            if (places[i]->rank && places[i]->rank->drawing) evidence[*places[i]->rank->drawing].Allow(ranks);
            if (places[i]->suit && places[i]->suit->drawing) evidence[*places[i]->suit->drawing].Allow(suits);
        }
    }
    return true;
}

// The label the evidence gives a drawing, 0 for none: only the one label
// every hand it was seen in allows. A suit box that may show a sign or
// nothing stays open: the same sign may stand where the next card is of
// another suit, and taken as nothing it would give that card the other suit.
char GlyphInference::Decide(const Evidence& e) {
    return e.possible && e.possible->size() == 1 ? *e.possible->begin() : 0;
}

namespace {

// A rank as a place in the order: 0 for a 2 up to 12 for an ace.
int OrderOf(char rank) { return static_cast<int>(std::string(kRanksLowToHigh).find(rank)); }

constexpr long kNoNode = std::numeric_limits<long>::min();

// A glyph not labelled yet, by its drawing's number; kNoNode for any other.
long OpenDrawing(const std::optional<GlyphSeen>& seen, char label) {
    return seen && seen->drawing && !label ? static_cast<long>(*seen->drawing) : kNoNode;
}

// A card's rank in the order's graph: a drawing by its number, a rank the
// reader told or a drawing's label by -1 - its place in the order.
long RankNode(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling) {
    const char label = LabelOf(seen, labelling);
    return IsRank(label) ? RankOrder::Known(OrderOf(label)) : OpenDrawing(seen, label);
}

// A card's suit, as far as telling two cards of one suit: its label, or the
// drawing itself (one drawing shows one character).
long SuitNode(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling) {
    const char label = LabelOf(seen, labelling);
    return IsSuit(label) ? -label : OpenDrawing(seen, label);
}

// The cards of one suit that a list shows: their ranks differ.
void AddSuits(const std::vector<std::pair<long, long>>& cards, RankOrder& order) {
    std::map<long, std::vector<long>> bySuit;
    for (const auto& [rank, suit] : cards) bySuit[suit].push_back(rank);
    for (auto& [suit, ranks] : bySuit) order.Distinct(std::move(ranks));
}

// The seat leading the cards on the table: seats play in turn (the next
// seat is the one numbered after), so the cards of a trick under way stand
// at a run of seats from the leader's. None for an empty or full table.
std::optional<int> LeaderOf(const std::array<std::optional<std::pair<long, long>>, 4>& cards) {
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

// The cards a hand screen shows, left to right, by rank and suit node. In
// a fan a sign the card to its right covers reads as nothing, and the card
// takes the suit read to its right, as the reader does; left of a sign not
// told yet, the suit is not known.
std::vector<GlyphInference::Card> GlyphInference::HandCards(const Screen& screen, const GlyphLabelling& labelling) {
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
        if (carried != kNoNode) cards.emplace_back(rank, carried);
    }
    std::reverse(cards.begin(), cards.end());
    return cards;
}

// Each deal's cards on the table, by seat, and the last screen that showed
// a card put down.
struct GlyphInference::DealTable {
    std::array<std::set<Card>, 4> bySeat;
    int lastPlay = -1;
};

std::map<int, GlyphInference::DealTable> GlyphInference::Tables(const GlyphLabelling& labelling) const {
    std::map<int, DealTable> deals;
    std::map<int, TableNodes> before;  // the table the deal's screen before showed
    for (const auto& [number, screen] : screens_) {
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
std::vector<GlyphInference::Card> GlyphInference::WithOtherSeats(std::vector<Card> cards, const Screen& screen,
                                                                  int number, const std::map<int, DealTable>& tables) {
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
void GlyphInference::HandOrders(const GlyphLabelling& labelling, RankOrder& order) const {
    const std::map<int, DealTable> tables = Tables(labelling);
    for (const auto& [number, screen] : screens_) {
        const std::vector<Card> cards = HandCards(screen, labelling);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                if (cards[i].second == cards[j].second) order.Below(cards[i].first, cards[j].first);
            }
        }
        AddSuits(WithOtherSeats(cards, screen, number, tables), order);
    }
}

// A trick as the table showed it: each seat's card by its rank and suit
// nodes, and the seat that led it where a screen showed it under way.
struct GlyphInference::TrickSeen {
    TableNodes cards;
    std::optional<int> leader;
    bool told = true;  // false where its screens disagree on who led
    bool Complete() const {
        return std::all_of(cards.begin(), cards.end(), [](const auto& c) { return c && c->first != kNoNode && c->second != kNoNode; });
    }
};

// A deal's tricks as the table showed them, in order, and the trump suit
// read on its screens ('Z' where none, or not one alone, was).
struct GlyphInference::DealTricks {
    std::vector<TrickSeen> tricks;
    std::set<char> trumps;
    std::set<std::size_t> signs;  // the trump sign's drawings its screens showed
    // Every trick seen complete: a trick missed would pair a trick with the
    // next one's leader wrongly.
    bool Whole() const {
        return tricks.size() == kCardsInHand && std::all_of(tricks.begin(), tricks.end(), [](const TrickSeen& t) { return t.Complete(); });
    }
    char Trump() const { return trumps.size() == 1 ? *trumps.begin() : 'Z'; }
    // The seat that won trick t, where the next trick was seen under way.
    std::optional<int> Winner(std::size_t t) const {
        if (t + 1 >= tricks.size() || !tricks[t + 1].told) return std::nullopt;
        return tricks[t + 1].leader;
    }
};

GlyphInference::TableNodes GlyphInference::TableOf(const Screen& screen, const GlyphLabelling& labelling) {
    TableNodes table;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::optional<GlyphSeen>& rank = screen.table[seat].rank;
        if (!rank || LabelOf(rank, labelling) == kNoCharacter) continue;
        table[seat] = std::pair{RankNode(rank, labelling), SuitNode(screen.table[seat].suit, labelling)};
    }
    return table;
}

std::map<int, GlyphInference::DealTricks> GlyphInference::Tricks(const GlyphLabelling& labelling) const {
    std::map<int, DealTricks> deals;
    for (const auto& [number, screen] : screens_) {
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

// The winner of a trick leads the next, and its card ranks above every
// other card of its suit in the trick (the highest of the suit led, or
// the highest trump).
void GlyphInference::TrickOrders(const GlyphLabelling& labelling, RankOrder& order) const {
    for (const auto& [number, deal] : Tricks(labelling)) {
        for (std::size_t t = 0; t < deal.tricks.size(); ++t) {
            const std::optional<int> winner = deal.Winner(t);
            if (!winner) continue;
            const std::pair<long, long>& won = *deal.tricks[t].cards[static_cast<std::size_t>(*winner)];
            for (const auto& card : deal.tricks[t].cards) {
                if (*card != won && card->second == won.second) order.Below(won.first, card->first);
            }
        }
        std::vector<std::pair<long, long>> cards;
        for (const TrickSeen& trick : deal.tricks) {
            for (const auto& card : trick.cards) cards.push_back(*card);
        }
        AddSuits(cards, order);
    }
}

// A trick won by a card of another suit than the one led was won by a
// trump: that card's suit sign shows the trump suit read. Two suit
// drawings are other suits only where the deals tell them apart (one
// suit may show in several drawings): both labelled otherwise, or both
// seen in one deal with one rank drawing, a card a deal holds once.
std::vector<std::size_t> GlyphInference::SettleTrumps(GlyphLabelling& labelling) const {
    const std::map<int, DealTricks> deals = Tricks(labelling);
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
std::vector<std::size_t> GlyphInference::SettleTrumpSigns(GlyphLabelling& labelling) const {
    std::map<std::size_t, std::set<char>> suits;  // by sign drawing
    for (const auto& [number, deal] : Tricks(labelling)) {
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

std::vector<std::size_t> GlyphInference::SettleByOrder(GlyphLabelling& labelling) const {
    RankOrder order;
    HandOrders(labelling, order);
    TrickOrders(labelling, order);
    std::vector<std::size_t> settled;
    for (const auto& [node, rank] : order.Settle().value_or(std::map<long, int>{})) {
        const std::size_t drawing = static_cast<std::size_t>(node);
        labelling.Infer(drawing, kRanksLowToHigh[rank]);
        settled.push_back(drawing);
    }
    return settled;
}

int GlyphInference::Infer(GlyphLabelling& labelling) const {
    // What the deals left open before is settled anew with the deals since.
    for (std::size_t i = 0; i < labelling.Glyphs().size(); ++i) {
        if (IsSignOrNothing(labelling.Glyphs()[i].label)) labelling.Unlabel(i);
    }
    int labelled = 0;
    for (;;) {
        std::map<std::size_t, Evidence> evidence;
        std::string why;
        std::vector<std::size_t> settled = SettleByOrder(labelling);
        for (const std::vector<std::size_t>& more : {SettleTrumps(labelling), SettleTrumpSigns(labelling)}) {
            settled.insert(settled.end(), more.begin(), more.end());
        }
        if (!Gather(labelling, evidence, why, true)) {
            for (std::size_t drawing : settled) labelling.Unlabel(drawing);
            break;
        }
        for (const auto& [drawing, e] : evidence) {
            if (labelling.Glyphs()[drawing].label) continue;
            const char label = Decide(e);
            if (!label) continue;
            labelling.Infer(drawing, label);
            settled.push_back(drawing);
        }
        // Each label fits every hand alone; should they not fit together,
        // none of them is kept and the user is asked instead.
        if (!settled.empty() && !Contradiction(labelling).empty()) {
            for (std::size_t drawing : settled) labelling.Unlabel(drawing);
            break;
        }
        if (settled.empty()) break;
        labelled += static_cast<int>(settled.size());
    }
    return labelled + LabelSignsOrNothing(labelling);
}

int GlyphInference::LabelSignsOrNothing(GlyphLabelling& labelling) const {
    std::map<std::size_t, Evidence> evidence;
    std::string why;
    if (!Gather(labelling, evidence, why, false)) return 0;
    int labelled = 0;
    for (const auto& [drawing, e] : evidence) {
        const UnknownGlyph& glyph = labelling.Glyphs()[drawing];
        if (glyph.label || glyph.font != FontId::FanSuit || !e.possible || e.possible->size() != 2 ||
            !e.possible->count(kNoCharacter)) {
            continue;
        }
        const char suit = *e.possible->begin() == kNoCharacter ? *e.possible->rbegin() : *e.possible->begin();
        if (!IsSuit(suit)) continue;
        labelling.Infer(drawing, SignOrNothing(suit));
        ++labelled;
    }
    return labelled;
}

std::vector<bool> GlyphInference::ReadOnlyWhereNoCardIs(const GlyphLabelling& labelling) const {
    std::vector<bool> unread(labelling.Glyphs().size(), false);
    std::map<std::size_t, Evidence> evidence;
    std::string why;
    if (!Gather(labelling, evidence, why, false)) return unread;
    for (const auto& [drawing, e] : evidence) {
        // A suit box where no card stands may show anything: the reader never reads it.
        unread[drawing] = labelling.Glyphs()[drawing].font == FontId::FanSuit && e.possible && e.possible->size() == 5;
    }
    return unread;
}

std::string GlyphInference::Contradiction(const GlyphLabelling& labelling) const {
    std::map<std::size_t, Evidence> evidence;
    std::string why;
    Gather(labelling, evidence, why, false);
    return why;
}

bool GlyphInference::Label(GlyphLabelling& labelling, std::size_t drawing, char key, std::string& message) const {
    const char before = drawing < labelling.Glyphs().size() ? labelling.Glyphs()[drawing].label : 0;
    const bool inferred = drawing < labelling.Glyphs().size() && labelling.Glyphs()[drawing].inferred;
    const bool soundBefore = Contradiction(labelling).empty();
    if (!labelling.Label(drawing, key, message)) return false;
    const std::string why = Contradiction(labelling);
    // A contradiction already there is not this label's doing.
    if (why.empty() || !soundBefore) return true;
    // Never stored: the drawing is as it was, and asked again.
    labelling.Unlabel(drawing);
    if (inferred) labelling.Infer(drawing, before);
    if (!inferred && before == kAmbiguous) labelling.MarkAmbiguous(drawing);
    if (!inferred && before && before != kAmbiguous) labelling.Label(drawing, before, message);
    message = "the game says otherwise (" + why + "): look again";
    return false;
}
