#pragma once

#include <cstdint>

#include "platform/PlatformTypes.h"

// What the search for the game window and game area keeps between scans.
struct AreaSearchState {
    WindowHandle RememberedGameWindow = 0;  // confirmed to show the game
    bool AreaLocked = false;     // last search found the area, window and size unchanged
    int AreaSearchPhase = 0;     // 1..7: which part of the window the next search examines
    Point LastAreaPoint;
    Rect lastWindowRect;
    WindowHandle lastWindow = 0;
    bool ZoomResetPending = false;  // the zoom reset is owed to the current window
    std::uint32_t changeTime = 0;   // when the current window was first seen
    bool searchedBefore = false;
    bool AnchorInLeftThird = false;
    int failedSearches = 0;  // since the window was found or the area last seen
};
