#pragma once

#include <array>

#include "state/CardTables.h"

// The engine's memory of the deal and of its last decisions.
struct EngineState {
    // Table tracking.
    Deck UnseenCards;  // the deck minus the hand: what the other seats may hold
    CCard LeadCard;    // opened the current trick
    TableRow TableSnapshot;
    TableRow LastFullTable;  // the led card carries mark 1
    TableRow PreviousTrick;
    std::array<std::array<CCard, kHistoryTricks>, kSeats> TrickHistory;  // [seat][trick]
    TableRow CountedTrick;
    std::array<int, kSeats> TricksWon{};
    // Seats 0..2; columns S, H, D, C hold the suit letter once the seat is void.
    std::array<std::array<char, 4>, 3> VoidMarks{{{'.', '.', '.', '.'}, {'.', '.', '.', '.'}, {'.', '.', '.', '.'}}};
    bool NewTrickFlag = false;
    // The hand the screen last showed for each seat of our side (1 and 3).
    std::array<Hand, kSeats> SeenHands{};

    // Decisions.
    char ChosenStrain = '.';
    int BidLevelOffset = 0;
    int BidLevelShown = 0;
    int ActionWaitCount = 1;
};

// A new deal: forget the last deal's tricks and voids (the lead, the
// snapshot and the counted trick stay).
void StartNewDeal(EngineState& memory);
