#pragma once

#include <array>

// Which anchor picture identified the game area: named by what the screen
// shows where that is known, else by the anchor's look.
enum class ScreenKind : int {
    NoArea = 0,
    BlueCorner = 1,
    RedEdge = 2,
    GreyDisc = 3,
    SmallRedEdge = 4,
    GreenDisc = 5,
    GoldEdge = 6,
    WhiteCorner = 7,
    BiddingB = 8,        // layout B with its bidding box
    BiddingA = 9,        // layout A's bidding
    PlayOrResults = 10,  // the table in play without a bidding box, or the results
    Lobby = 11,          // the lobby's Play bar
    YellowBar = 12,
};

// What the scan publishes beside the state string, read by the engine.
struct ScanResults {
    ScreenKind Kind = ScreenKind::NoArea;
    bool PlusLayout = false;
    int LowestBidDigit = 1;            // the level digit found at position 53
    std::array<int, 4> SeatNumbers{};  // left, top, right, bottom (the user)
    int ScalePercent = 100;            // the display scale of the game window
};
