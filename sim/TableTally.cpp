/*
 * Counts a match on the first Observe that sees results for a new deal number, then holds that
 * deal's tricks until the game's finished-game count passes the deals already counted.
 */
#include "sim/TableTally.h"

bool TableTally::Observe(const PracticeGame& game) {
    if (game.View().stage == Stage::Results && game.DealsPlayed() != lastDealCounted_) {
        lastDealCounted_ = game.DealsPlayed();
        dealPending_ = true;
        ++matches;
        won += game.View().matchWon;
        tokens += game.View().tokensWon;
        const TrickPlay* play = game.Play();
        // Seats 1 and 3 count as us and 0 and 2 as them; with no card play both are 0.
        dealUs = play ? play->TricksOf(1) + play->TricksOf(3) : 0;
        dealThem = play ? play->TricksOf(0) + play->TricksOf(2) : 0;
        const auto bid = game.CurrentContract();
        contract = bid ? std::to_string(bid->bid.level) + std::string(1, bid->bid.strain) : "passed out";
    }
    if (!dealPending_ || game.GamesFinished() <= deals) return false;
    dealPending_ = false;
    ++deals;
    tricksUs += dealUs;
    tricksThem += dealThem;
    return true;
}
