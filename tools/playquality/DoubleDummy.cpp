/*
 * Translates our seat hands into the double-dummy solver's deal structures, calls SolveBoard or
 * CalcDDtable, and maps the answer back to our cards and seats. Prepare runs once per process
 * before either call, and any status other than RETURN_NO_FAULT ends the program with status 3.
 */
#include "tools/playquality/DoubleDummy.h"

#include <dds/dll.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// The solver's hands are North, East, South, West; ours left, top, right, bottom.
constexpr int kSolverHand[4] = {3, 0, 1, 2};
// A suit's position here is its solver suit number.
constexpr char kSolverSuits[4] = {'S', 'H', 'D', 'C'};

int SolverSuit(char suit) {
    for (int i = 0; i < 4; ++i) {
        if (kSolverSuits[i] == suit) return i;
    }
    // Any other character, such as the no-trump mark, gives the solver's no-trump strain 4.
    return 4;  // no trump
}

void Prepare() {
    static std::once_flag once;
    // SetMaxThreads(0) lets the solver choose its own thread count, and this happens only once per
    // process.
    std::call_once(once, [] { SetMaxThreads(0); });
}

void Fail(const char* call, int code) {
    std::fprintf(stderr, "play-quality: %s failed with %d\n", call, code);
    std::exit(3);
}

template <typename Cards>
void FillHands(const SeatHands& hands, Cards& cards) {
    for (int seat = 0; seat < 4; ++seat) {
        for (int suit = 0; suit < 4; ++suit) cards[kSolverHand[seat]][suit] = 0;
        for (const CCard& card : hands[seat]) {
            // Each suit is a bit mask with bit r set for a card of rank value r.
            cards[kSolverHand[seat]][SolverSuit(card.suit)] |= 1u << card.RankValue();
        }
    }
}

}  // namespace

CCard DoubleDummyCard(const SeatHands& hands, char trump, int leader, const std::vector<CCard>& trick) {
    Prepare();
    deal d{};
    d.trump = SolverSuit(trump);
    d.first = kSolverHand[leader];
    for (std::size_t i = 0; i < 3; ++i) {
        // The solver takes up to three cards already played in the trick; unused entries are zero.
        d.currentTrickSuit[i] = i < trick.size() ? SolverSuit(trick[i].suit) : 0;
        d.currentTrickRank[i] = i < trick.size() ? trick[i].RankValue() : 0;
    }
    FillHands(hands, d.remainCards);
    futureTricks result{};
    // Target -1, one solution and mode 1 ask for one best card for the seat to play, which is the
    // first entry of the result.
    const int status = SolveBoard(d, -1, 1, 1, &result, 0);
    if (status != RETURN_NO_FAULT) Fail("SolveBoard", status);
    return CCard(RankChar(result.rank[0]), kSolverSuits[result.suit[0]]);
}

int DoubleDummyTricks(const SeatHands& hands, char trump, int declarer) {
    Prepare();
    ddTableDeal table{};
    FillHands(hands, table.cards);
    ddTableResults results{};
    const int status = CalcDDtable(table, &results);
    if (status != RETURN_NO_FAULT) Fail("CalcDDtable", status);
    return results.resTable[SolverSuit(trump)][kSolverHand[declarer]];
}
