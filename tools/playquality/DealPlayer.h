#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/DoubleDummy.h"

// Who plays a side's cards.
enum class Player { Engine, Robot, DoubleDummy, Random };

struct DealResult {
    int ourTricks = 0;          // seats 1 and 3
    int illegal = 0;            // engine picks that were not legal (or no pick at all)
    std::string mismatch;       // first disagreement of the tracking with the true play
    std::vector<double> decisionMs;  // how long the engine took for each of its cards
    std::vector<int> decisionCards;  // how many cards the hand held then
};

// Plays whole deals the way the screen shows them to the engine: the user at
// seat 3 declares, the partner at seat 1 is the dummy whose hand is read when
// it is to play, and seat 0 leads. Every table the screen would show is
// observed with DecideActions, as the monitoring tick does.
class DealPlayer {
public:
    // `engine` decides in `game`, which the player fills as the scan would.
    DealPlayer(GameContext& game, Engine& engine, std::uint32_t seed) : game_(game), engine_(engine), random_(seed) {}

    // `missChance` is the chance that a tick misses a table on which the
    // engine does not act (0 observes every table).
    DealResult Play(const SeatHands& hands, char trump, Player ourSide, Player defence,
                    double missChance = 0.0);

private:
    struct Deal;

    void Observe(Deal& deal, int turn, bool mayMiss);
    CCard ChooseCard(Deal& deal, int seat);
    CCard EngineCard(Deal& deal, int seat);
    CCard RobotCard(const Deal& deal, int seat) const;
    CCard RandomCard(const Deal& deal, int seat);
    void PlayCard(Deal& deal, int seat, CCard card);
    void FinishTrick(Deal& deal);
    std::string CheckTracking(const Deal& deal) const;

    GameContext& game_;
    Engine& engine_;
    std::mt19937 random_;
};

// The value a fraction p (0 to 1) of the way up the sorted times; 0 for none.
double Percentile(std::vector<double> ms, double p);

// Thirteen cards to each seat from a shuffled deck.
SeatHands DealHands(std::mt19937& random);

// The strain the engine's own bidding picks from the user's hand: 'C', 'D',
// 'H', 'S', or 'Z' when it would bid no trump.
char EngineStrain(GameContext& game, Engine& engine, const std::vector<CCard>& userHand);
