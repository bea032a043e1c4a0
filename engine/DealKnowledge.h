#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/DoubleDummy.h"
#include "state/GameContext.h"

// Suits by index, as the void marks order them.
constexpr char kKnowledgeSuits[4] = {'S', 'H', 'D', 'C'};
// The suit's index there; -1 for none.
int SuitIndex(char suit);

// What the table has shown of the deal when a seat of our side is to play:
// its hand, perhaps the other hand of our side, the trick so far, and for
// every hidden seat how many cards it holds and which suits it lacks.
struct KnownDeal {
    DoubleDummyPosition position;  // hidden seats' hands left empty
    int toPlay = 3;
    std::array<bool, 4> hidden{};
    std::array<int, 4> handSize{};
    std::array<std::array<bool, 4>, 4> voids{};  // [seat][suit index]
    std::vector<CCard> pool;                     // the hidden seats' cards between them
    // Cards of the pool played while the screen was not looked at (a trick
    // gone by between two scans): the pool less this fills the hidden hands.
    int playedUnseen = 0;
};

struct DealKnowledge {
    bool known = false;
    KnownDeal deal;
    std::string contradiction;  // why the table cannot be a deal, when not known
};

// From the card tables and the hands the screen last showed for seats 1 and
// 3 (the engine's SeenHands), for `toPlay`, whose hand the screen shows now.
DealKnowledge KnowDeal(const GameContext& game, int toPlay);
