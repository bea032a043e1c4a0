/*
 * Plays complete deals card by card for measurement, feeding the engine each table as the screen
 * scan would show it, then checks the engine's tracking against the true play. Play drives the
 * loop: for each seat from the leader it calls Observe, which fills the shared GameContext and
 * asks the engine for actions. ChooseCard then picks a card by the side's Player kind, PlayCard
 * removes it from the hand, and FinishTrick scores the trick and observes the table again. A
 * private Deal carries the true hands, trick, scores and expected void marks between these calls,
 * and CheckTracking compares them with the engine state at the end.
 */
#include "tools/playquality/DealPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/TableTracking.h"
#include "state/StateString.h"

namespace {

constexpr char kSuits[] = {'S', 'H', 'D', 'C'};  // also the void-mark columns

// Any character other than C, D or H, spades included, gives column 0.
int VoidColumn(char suit) { return suit == 'C' ? 3 : suit == 'D' ? 2 : suit == 'H' ? 1 : 0; }

// Seats 1 and 3 are our side; every other seat, including the -1 that FinishTrick passes as a
// turn, counts as defence.
bool IsOurs(int seat) { return seat == SeatPartner || seat == SeatUser; }

// An empty card prints as two dashes, so mismatch texts stay readable.
std::string Text(const CCard& card) { return card.IsEmpty() ? "--" : std::string{card.rank, card.suit}; }

// How the game lays out a hand: suits spades, hearts, clubs, diamonds, high to low.
Hand Displayed(std::vector<CCard> cards) {
    // Clubs sort before diamonds here, unlike kSuits; within a suit a higher rank value comes
    // first.
    const auto order = [](char suit) { return suit == 'S' ? 0 : suit == 'H' ? 1 : suit == 'C' ? 2 : 3; };
    std::sort(cards.begin(), cards.end(), [&](const CCard& a, const CCard& b) {
        return order(a.suit) != order(b.suit) ? order(a.suit) < order(b.suit) : a.RankValue() > b.RankValue();
    });
    Hand hand;
    // The sorted cards fill the first slots of the hand in order.
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

bool HasSuit(const std::vector<CCard>& cards, char suit) {
    return std::any_of(cards.begin(), cards.end(), [&](const CCard& c) { return c.suit == suit; });
}

// A card is legal when the hand holds it and the trick is empty, or the card follows the led suit,
// or the hand has no card of the led suit.
bool IsLegal(const std::vector<CCard>& hand, const std::vector<CCard>& trick, const CCard& card) {
    const bool held = std::any_of(hand.begin(), hand.end(), [&](const CCard& c) { return c.SameCard(card); });
    if (!held) return false;
    return trick.empty() || card.suit == trick[0].suit || !HasSuit(hand, trick[0].suit);
}

std::vector<CCard> LegalCards(const std::vector<CCard>& hand, const std::vector<CCard>& trick) {
    std::vector<CCard> legal;
    for (const CCard& card : hand) {
        if (IsLegal(hand, trick, card)) legal.push_back(card);
    }
    return legal;
}

// Seat of the card that wins the trick so far.
int Winning(const TableRow& table, const std::vector<CCard>& trick, int leader, char trump) {
    // Starting from the leader, a later card beats the current best when it is higher in the same
    // suit or is a trump over another suit; an off-suit non-trump never wins. The table is indexed
    // by seat, so trick position i is seat (leader + i) % kSeats: leader 2 with three cards covers
    // seats 2, 3 and 0.
    int winner = leader;
    for (std::size_t i = 1; i < trick.size(); ++i) {
        const int seat = (leader + static_cast<int>(i)) % kSeats;
        const CCard& best = table[winner];
        const CCard& card = table[seat];
        const bool beats = card.suit == best.suit ? card.RankValue() > best.RankValue() : card.suit == trump;
        if (beats) winner = seat;
    }
    return winner;
}

// A measurement with a failing solver measures nothing.
CCard SolvedCard(const DoubleDummyPosition& position) {
    // When the solver gives no card, the whole run stops with status 3 instead of scoring a guess.
    const auto card = DoubleDummyCard(position);
    if (!card) {
        std::fprintf(stderr, "play-quality: the solver failed\n");
        std::exit(3);
    }
    return *card;
}

const CCard& Lowest(const std::vector<CCard>& cards) {
    // Compares rank only, so across several suits the lowest rank of any suit is chosen, and ties
    // keep the first card; the list must not be empty.
    return *std::min_element(cards.begin(), cards.end(),
                             [](const CCard& a, const CCard& b) { return a.RankValue() < b.RankValue(); });
}

}  // namespace

// Everything one play of a deal needs across the per-card calls; Play builds a fresh one each
// time.
struct DealPlayer::Deal {
    SeatHands hands;
    char trump = kNoTrump;
    Player ourSide = Player::Engine;
    Player defence = Player::Robot;
    // Chance that Observe skips a table on which our engine is not to act.
    double missChance = 0;
    // SeatLeft leads the first trick; after that each trick's winner leads.
    int leader = SeatLeft;
    // Cards on the table indexed by seat, empty where the seat has not played yet.
    TableRow table;
    std::vector<CCard> trick;  // the current trick in playing order
    std::array<int, kSeats> tricks{};
    // The full table of each finished trick, in order, compared with the engine's history at the
    // end.
    std::vector<TableRow> finished;
    // The void marks the tracking should show for seats 0 to 2, one column per suit in kSuits
    // order.
    std::array<std::array<bool, 4>, 3> expectedVoid{};
    // Actions the engine returned at the last observation; EngineCard reads them.
    ActionList engineAnswer;
    DealResult result;
};

double Percentile(std::vector<double> ms, double p) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    // The index is p times the last index, truncated: for four times and p 0.5, 0.5 × 3 = 1.5
    // gives index 1, the second smallest, while p 1 gives the largest.
    return ms[static_cast<std::size_t>(p * static_cast<double>(ms.size() - 1))];
}

SeatHands DealHands(std::mt19937& random) {
    Deck deck = FullDeck();
    std::shuffle(deck.begin(), deck.end(), random);
    SeatHands hands;
    // Card i goes to seat i % kSeats, so the shuffled deck is dealt round robin.
    for (int i = 0; i < kDeckSize; ++i) hands[i % kSeats].push_back(deck[i]);
    return hands;
}

char EngineStrain(GameContext& game, Engine& engine, const std::vector<CCard>& userHand) {
    // The engine sees the user's hand on a bidding screen where every strain bid from spades to no
    // trump is marked found; the scan kind returns to NoArea once it has answered.
    game.cards.HandCards = Displayed(userHand);
    game.scan.Kind = ScreenKind::BiddingB;
    std::string state = StateTemplate();
    for (int p = PosBidSpade; p <= PosBidNoTrump; ++p) MarkFound(state, p);
    const ActionList actions = engine.DecideActions(state).actions;
    game.scan.Kind = ScreenKind::NoArea;
    // Only the first action counts; no action at all is read as no trump.
    const int code = actions.empty() ? PosBidNoTrump : actions[0];
    return code == PosBidSpade ? 'S' : code == PosBidHeart ? 'H' : code == PosBidDiamond ? 'D'
         : code == PosBidClub ? 'C' : kNoTrump;
}

void DealPlayer::Observe(Deal& deal, int turn, bool mayMiss) {
    // On a missed table nothing in the game or engine changes and engineAnswer keeps its old
    // value, which is why Play never allows a miss where the engine is to act.
    if (mayMiss && std::uniform_real_distribution<double>(0, 1)(random_) < deal.missChance) return;
    // The dummy's hand is read only when the partner is to play; at every other turn, including
    // the -1 from FinishTrick, the user's hand is shown.
    const int shown = turn == SeatPartner ? SeatPartner : SeatUser;
    game_.cards.HandCards = Displayed(deal.hands[shown]);
    game_.cards.TableCards = deal.table;
    game_.cards.TrumpSuit = deal.trump;
    // The scan starts a new deal whenever it reads a full hand.
    if (deal.hands[shown].size() == kHandSlots) {
        StartNewDeal(game_.engine);
        game_.cards.DeckCards = FullDeck();
        // Expected voids restart together with the tracking, so both begin the deal with no marks.
        deal.expectedVoid = {};
    }
    // Every card visible on the table is cleared from DeckCards.
    for (const CCard& seen : deal.table) {
        for (CCard& card : game_.cards.DeckCards) {
            if (!seen.IsEmpty() && card.SameCard(seen)) card.Clear();
        }
    }
    std::string state = StateTemplate();
    // One mark says our side is to play, for either of its seats; the other says whether it is the
    // partner in particular.
    MarkFound(state, PosUserToPlay, IsOurs(turn));
    MarkFound(state, PosPartnerToPlay, turn == SeatPartner);
    deal.engineAnswer = engine_.DecideActions(state).actions;

    // What the true deal says the tracking should know by now.
    for (char suit : kSuits) {
        bool elsewhere = false;
        for (int seat = 0; seat < kSeats; ++seat) elsewhere = elsewhere || (seat != shown && HasSuit(deal.hands[seat], suit));
        // A suit that no seat but the shown one still holds is marked void in every row: when the
        // user holds the last two hearts, seats 0 to 2 are all expected void in hearts.
        if (!elsewhere) {
            for (auto& seat : deal.expectedVoid) seat[VoidColumn(suit)] = true;
        }
    }
    // The lead check runs only when every table is observed and a lead is on the table, and it
    // keeps only the first disagreement.
    if (deal.missChance == 0 && !deal.trick.empty() && deal.result.mismatch.empty() &&
        !game_.engine.LeadCard.SameCard(deal.trick[0])) {
        deal.result.mismatch = "lead " + Text(game_.engine.LeadCard) + " instead of " + Text(deal.trick[0]);
    }
}

CCard DealPlayer::EngineCard(Deal& deal, int seat) {
    const ActionList& answer = deal.engineAnswer;
    // Only a single action naming a hand slot counts; the slot is read through the displayed hand,
    // so its number follows the sorted layout Observe put there.
    if (answer.size() == 1 && answer[0] >= 0 && answer[0] < kHandSlots) {
        const CCard card = game_.cards.HandCards[answer[0]];
        if (IsLegal(deal.hands[seat], deal.trick, card)) return card;
    }
    // Anything else, including a card this seat may not play, is counted and replaced by the
    // robot's choice so the deal can go on.
    ++deal.result.illegal;
    return RobotCard(deal, seat);
}

CCard DealPlayer::RobotCard(const Deal& deal, int seat) const {
    const std::vector<CCard>& hand = deal.hands[seat];
    if (deal.trick.empty()) {
        // Lead the top of the longest suit.
        char longest = 'S';
        for (char suit : kSuits) {
            const auto count = [&](char s) { return std::count_if(hand.begin(), hand.end(), [&](const CCard& c) { return c.suit == s; }); };
            // The strict comparison keeps the earliest suit of kSuits on ties, so equal lengths in
            // spades and hearts lead spades.
            if (count(suit) > count(longest)) longest = suit;
        }
        std::vector<CCard> suit;
        std::copy_if(hand.begin(), hand.end(), std::back_inserter(suit), [&](const CCard& c) { return c.suit == longest; });
        return *std::max_element(suit.begin(), suit.end(),
                                 [](const CCard& a, const CCard& b) { return a.RankValue() < b.RankValue(); });
    }
    const std::vector<CCard> legal = LegalCards(hand, deal.trick);
    const int winner = Winning(deal.table, deal.trick, deal.leader, deal.trump);
    // (seat + 2) % kSeats is the seat opposite.
    if (winner == (seat + 2) % kSeats) return Lowest(legal);  // partner wins: play low
    std::vector<CCard> winners;
    for (const CCard& card : legal) {
        const CCard& best = deal.table[winner];
        // The same rule as Winning: with hearts trump and the king of spades winning, the ace of
        // spades and any heart beat it, a diamond never does.
        const bool beats = card.suit == best.suit ? card.RankValue() > best.RankValue() : card.suit == deal.trump;
        if (beats) winners.push_back(card);
    }
    // The cheapest winning card is played, or the lowest legal card when nothing wins.
    return winners.empty() ? Lowest(legal) : Lowest(winners);
}

CCard DealPlayer::RandomCard(const Deal& deal, int seat) {
    const std::vector<CCard> legal = LegalCards(deal.hands[seat], deal.trick);
    // Uniform over the legal cards, which needs the hand to hold at least one card.
    return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random_)];
}

CCard DealPlayer::ChooseCard(Deal& deal, int seat) {
    // Seats 1 and 3 use ourSide and the others defence; the Random case leaves the switch and
    // shares the final return.
    switch (IsOurs(seat) ? deal.ourSide : deal.defence) {
        case Player::Engine:
            return EngineCard(deal, seat);
        case Player::Robot:
            return RobotCard(deal, seat);
        case Player::DoubleDummy:
            return SolvedCard({deal.hands, deal.trump, deal.leader, deal.trick});
        case Player::Random:
            break;
    }
    return RandomCard(deal, seat);
}

void DealPlayer::PlayCard(Deal& deal, int seat, CCard card) {
    std::vector<CCard>& hand = deal.hands[seat];
    // The card is removed by identity and must be in the hand.
    hand.erase(std::find_if(hand.begin(), hand.end(), [&](const CCard& c) { return c.SameCard(card); }));
    // Not following the led suit proves a void that the tracking should mark; only seats 0 to 2
    // have rows.
    if (!deal.trick.empty() && card.suit != deal.trick[0].suit && seat < 3) {
        deal.expectedVoid[seat][VoidColumn(deal.trick[0].suit)] = true;
    }
    deal.table[seat] = card;
    deal.trick.push_back(card);
}

void DealPlayer::FinishTrick(Deal& deal) {
    // Taken before this trick is stored: with kHandSlots - 1 tricks finished, this is the last
    // one.
    const bool lastTrick = deal.finished.size() == kHandSlots - 1;
    // The full table may be missed like any other, but the empty table after the last trick is
    // always observed, so the final state reaches the tracking.
    Observe(deal, -1, true);
    const int winner = Winning(deal.table, deal.trick, deal.leader, deal.trump);
    ++deal.tricks[winner];
    deal.finished.push_back(deal.table);
    deal.leader = winner;
    deal.table = TableRow{};
    deal.trick.clear();
    Observe(deal, -1, !lastTrick);
}

std::string DealPlayer::CheckTracking(const Deal& deal) const {
    for (int seat = 0; seat < kSeats; ++seat) {
        // Returns the first disagreement as text, or an empty string when tricks won, trick
        // history, previous trick and void marks all agree.
        if (game_.engine.TricksWon[seat] != deal.tricks[seat]) {
            return "tricks of seat " + std::to_string(seat) + ": " + std::to_string(game_.engine.TricksWon[seat]) +
                   " instead of " + std::to_string(deal.tricks[seat]);
        }
        for (int t = 0; t < kHistoryTricks; ++t) {
            if (game_.engine.TrickHistory[seat][t].Differs(deal.finished[t][seat])) {
                return "history trick " + std::to_string(t + 1) + " seat " + std::to_string(seat) + ": " +
                       Text(game_.engine.TrickHistory[seat][t]) + " instead of " + Text(deal.finished[t][seat]);
            }
        }
        // The previous trick must equal the last finished table.
        if (game_.engine.PreviousTrick[seat].Differs(deal.finished.back()[seat])) return "previous trick";
    }
    for (int seat = 0; seat < 3; ++seat) {
        for (int column = 0; column < 4; ++column) {
            // Any character other than '.' counts as a mark.
            const bool marked = game_.engine.VoidMarks[seat][column] != '.';
            if (marked != deal.expectedVoid[seat][column]) {
                return "void mark of seat " + std::to_string(seat) + " in " + kSuits[column];
            }
        }
    }
    return {};
}

DealResult DealPlayer::Play(const SeatHands& hands, char trump, Player ourSide, Player defence,
                            double missChance) {
    // Each play is its own program run: replays of the same cards must not
    // see the last trick of the previous replay.
    game_.engine = EngineState{};
    Deal deal;
    deal.hands = hands;
    deal.trump = trump;
    deal.ourSide = ourSide;
    deal.defence = defence;
    deal.missChance = missChance;
    // One pass per trick until kHandSlots tricks are done, each seat playing once in turn from the
    // current leader.
    while (deal.finished.size() < kHandSlots) {
        for (int k = 0; k < kSeats; ++k) {
            const int seat = (deal.leader + k) % kSeats;
            const bool engineActs = IsOurs(seat) && ourSide == Player::Engine;
            // Only the observation is timed, since its DecideActions call is where the engine
            // picks its card; mayMiss is off for the engine's own turns.
            const auto start = std::chrono::steady_clock::now();
            Observe(deal, seat, !engineActs);
            if (engineActs) {
                deal.result.decisionMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                // Cards left in the hand at the decision, before this card is played.
                deal.result.decisionCards.push_back(static_cast<int>(deal.hands[seat].size()));
            }
            PlayCard(deal, seat, ChooseCard(deal, seat));
        }
        FinishTrick(deal);
    }
    deal.result.ourTricks = deal.tricks[SeatPartner] + deal.tricks[SeatUser];
    // A lead mismatch found during play takes precedence over the end-of-deal check.
    if (deal.result.mismatch.empty()) deal.result.mismatch = CheckTracking(deal);
    return deal.result;
}
