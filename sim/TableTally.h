#pragma once

#include <string>

#include "sim/PracticeGame.h"

// The table's own count of what was played: each match as its results
// screen shows it, and each deal once its game is finished.
class TableTally {
public:
    // Looks at the game after it moved; true when a deal was finished just now.
    bool Observe(const PracticeGame& game);

    int deals = 0;
    int matches = 0, won = 0, tokens = 0;
    int tricksUs = 0, tricksThem = 0;
    // The deal finished last.
    std::string contract;
    int dealUs = 0, dealThem = 0;

private:
    int lastDealCounted_ = 0;
    bool dealPending_ = false;
};
