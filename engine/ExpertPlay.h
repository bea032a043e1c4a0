#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/DealKnowledge.h"
#include "platform/Clock.h"
#include "platform/Random.h"

// Card play by sampling: deals of the hidden cards that fit what the table
// has shown are drawn, each is solved double dummy for every legal card, and
// the card with the most tricks over all of them is played. The solving runs
// on a thread of its own, so a slow deal costs the rules' card, never a
// stalled program.
class ExpertPlayer {
public:
    ExpertPlayer(Clock& clock, Random& random) : clock_(clock), random_(random) {}
    ~ExpertPlayer();
    ExpertPlayer(const ExpertPlayer&) = delete;
    ExpertPlayer& operator=(const ExpertPlayer&) = delete;

    // The hand slot for `toPlay` (whose hand the screen shows). `rulesSlot`,
    // the rules' choice, wins ties, and stands (logged) when the table is no
    // deal, the solver fails or the solving runs out of time.
    int ChooseSlot(const GameContext& game, int toPlay, int rulesSlot);

    // Deals drawn for a decision with this many cards in the hand: more as
    // the solver gets faster towards the end of a deal.
    static int SamplesFor(int cardsInHand);

    // A decision waits this long for the solver, on the platform's clock.
    static constexpr std::uint32_t kTimeLimitMs = 350;

    // Decisions that stood on the rules' card for a fault, so far.
    int FallBacks() const { return fallBacks_; }

    // Per card (rank and suit), the tricks summed over the deals.
    using Totals = std::map<std::pair<char, char>, int>;
    struct Solved {
        Totals totals;
        int status = 0;  // the solver's code when it failed, else 0
    };

private:
    int Decide(const KnownDeal& deal, const Hand& hand, int rulesSlot);
    int FallBack(int rulesSlot);
    // The tricks of every card over the deals; none (logged) when the
    // solver fails or runs out of time.
    std::optional<Totals> Solve(std::vector<DoubleDummyPosition> deals);
    // False when the solver is still busy at the decision's time limit.
    bool SolverDone(std::uint32_t start);

    Clock& clock_;
    Random& random_;
    std::future<Solved> job_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    // The last decision: the hint, the monitoring tick and the play of one
    // moment ask the same question, and get one answer for one solving.
    std::string lastKey_;
    int lastSlot_ = -1;
    int fallBacks_ = 0;
};
