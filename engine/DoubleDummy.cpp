#include "engine/DoubleDummy.h"

#include <dds/dll.h>

#include <mutex>

namespace {

// The solver's hands are North, East, South, West; ours left, top, right, bottom.
constexpr int kSolverHand[4] = {3, 0, 1, 2};
constexpr char kSolverSuits[4] = {'S', 'H', 'D', 'C'};
// Every card of the seat to play, not only the best one.
constexpr int kAllCards = 3;
constexpr int kBestCard = 1;

int SolverSuit(char suit) {
    for (int i = 0; i < 4; ++i) {
        if (kSolverSuits[i] == suit) return i;
    }
    return 4;  // no trump
}

// One search thread: a decision's time is measured on one core. Its memory
// serves one call at a time, whichever thread asks.
std::mutex& SolverInUse() {
    static std::mutex inUse;
    static std::once_flag once;
    std::call_once(once, [] { SetMaxThreads(1); });
    return inUse;
}

template <typename Cards>
void FillHands(const SeatHands& hands, Cards& cards) {
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) cards[kSolverHand[seat]][suit] = 0;
        for (const CCard& card : hands[seat]) {
            cards[kSolverHand[seat]][SolverSuit(card.suit)] |= 1u << card.RankValue();
        }
    }
}

int Solve(const DoubleDummyPosition& position, int solutions, futureTricks& result) {
    deal d{};
    d.trump = SolverSuit(position.trump);
    d.first = kSolverHand[position.leader];
    for (std::size_t i = 0; i < 3; ++i) {
        const bool played = i < position.trick.size();
        d.currentTrickSuit[i] = played ? SolverSuit(position.trick[i].suit) : 0;
        d.currentTrickRank[i] = played ? position.trick[i].RankValue() : 0;
    }
    FillHands(position.hands, d.remainCards);
    result = futureTricks{};
    const std::lock_guard<std::mutex> lock(SolverInUse());
    return SolveBoard(d, -1, solutions, 1, &result, 0);
}

CCard SolverCard(int suit, int rank) { return CCard(RankChar(rank), kSolverSuits[suit]); }

}  // namespace

std::optional<std::vector<CardTricks>> DoubleDummyScores(const DoubleDummyPosition& position, int* status) {
    futureTricks result;
    const int code = Solve(position, kAllCards, result);
    if (status) *status = code;
    if (code != RETURN_NO_FAULT) return std::nullopt;
    std::vector<CardTricks> scores;
    for (int i = 0; i < result.cards; ++i) {
        scores.push_back({SolverCard(result.suit[i], result.rank[i]), result.score[i]});
        // Lower cards the solver found equal to this one score the same.
        for (int rank = 2; rank <= 14; ++rank) {
            if (result.equals[i] & (1 << rank)) scores.push_back({SolverCard(result.suit[i], rank), result.score[i]});
        }
    }
    return scores;
}

std::optional<CCard> DoubleDummyCard(const DoubleDummyPosition& position) {
    futureTricks result;
    if (Solve(position, kBestCard, result) != RETURN_NO_FAULT) return std::nullopt;
    return SolverCard(result.suit[0], result.rank[0]);
}

std::optional<int> DoubleDummyTricks(const SeatHands& hands, char trump, int declarer) {
    ddTableDeal table{};
    FillHands(hands, table.cards);
    ddTableResults results{};
    const std::lock_guard<std::mutex> lock(SolverInUse());
    if (CalcDDtable(table, &results) != RETURN_NO_FAULT) return std::nullopt;
    return results.resTable[SolverSuit(trump)][kSolverHand[declarer]];
}
