#pragma once

#include <vector>

// An action code names one thing to click: 0..12 the card in that hand slot,
// any other code the screen element of the same state position.
using ActionList = std::vector<int>;

// The engine's answer: the codes to click in order, and for the bid level
// digit (code 53) how many levels right of the lowest shown the click lands.
struct Decision {
    ActionList actions;
    int bidLevelOffset = 0;
    // The turn is the user's to play: what it depends on (the hand, the
    // trick or the trump) shows a card the reading could not tell.
    bool cardsUnread = false;
};

constexpr int kFirstCardSlotCode = 0;
constexpr int kLastCardSlotCode = 12;
constexpr int kLastActionCode = 55;

// The codes the engine can return: the card slots and the element
// positions it answers.
bool IsEngineActionCode(int code);
