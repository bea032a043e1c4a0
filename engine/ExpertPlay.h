#pragma once

#include <cstdint>
#include <string>

#include "engine/DealKnowledge.h"
#include "platform/Clock.h"
#include "platform/Random.h"

// Card play by sampling: deals of the hidden cards that fit what the table
// has shown are drawn, each is solved double dummy for every legal card, and
// the card with the most tricks over all of them is played.
class ExpertPlayer {
public:
    ExpertPlayer(Clock& clock, Random& random) : clock_(clock), random_(random) {}

    // The hand slot for `toPlay` (whose hand the screen shows). `rulesSlot`,
    // the rules' choice, wins ties, and stands (logged) when the table is no
    // deal, the solver fails or the sampling runs out of time.
    int ChooseSlot(int toPlay, int rulesSlot);

    // Deals drawn for a decision with this many cards in the hand: more as
    // the solver gets faster towards the end of a deal.
    static int SamplesFor(int cardsInHand);

    // A decision's sampling that takes longer than this is given up.
    static constexpr std::uint32_t kTimeLimitMs = 350;

private:
    int Decide(const KnownDeal& deal, int rulesSlot);

    Clock& clock_;
    Random& random_;
    // The last decision: the hint, the monitoring tick and the play of one
    // moment ask the same question, and get one answer for one solving.
    std::string lastKey_;
    int lastSlot_ = -1;
};
