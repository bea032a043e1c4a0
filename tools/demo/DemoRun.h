#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "sim/TableLook.h"

#include "harness/SecondMonitor.h"

// The assistant playing the practice table on the virtual desktop: the
// table opens zoomed as a fresh browser window, the main dialog finds it,
// AutoPlay goes on and plays complete deals in virtual time.
struct DemoOptions {
    int deals = 3;
    std::uint32_t seed = 1;
    bool layoutB = false;
    SecondMonitor monitor = SecondMonitor::None;  // where the table opens
    std::FILE* log = nullptr;  // status texts, actions and deals; none when null
    std::string pack;  // a picture pack folder the reader compares with; none when empty
    std::shared_ptr<const TableLook> look;  // the table's look; look 1 when null
    bool expert = false;  // expert card play on
};

struct DemoResult {
    int deals = 0;  // finished
    int tricksUs = 0, tricksThem = 0;
    int matches = 0, won = 0, tokens = 0;           // as the statistics counted them
    int matchesTruth = 0, wonTruth = 0, tokensTruth = 0;  // as the table played them
    int clicksOutside = 0;  // clicks that hit no element of the game
    double virtualSeconds = 0;
    bool stuck = false;  // a deal did not finish in time
    bool Passed(int wanted) const {
        return deals == wanted && !stuck && clicksOutside == 0 && matches == matchesTruth && won == wonTruth &&
               tokens == tokensTruth;
    }
};

DemoResult RunDemo(const DemoOptions& options);
