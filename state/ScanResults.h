#pragma once

#include <array>

// What the scan publishes beside the state string, read by the engine.
struct ScanResults {
    int ScreenKind = 0;  // which anchor identified the game area, 0..12
    bool PlusLayout = false;
    int LowestBidDigit = 1;                // the level digit found at position 53
    std::array<int, 4> SeatNumbers{};      // left, top, right, bottom (the user)
};

extern ScanResults g_scan;
