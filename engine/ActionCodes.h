#pragma once

#include <vector>

// An action code names one thing to click: 0..12 the card in that hand slot,
// any other code the screen element of the same state position.
using ActionList = std::vector<int>;

constexpr int kFirstCardSlotCode = 0;
constexpr int kLastCardSlotCode = 12;
constexpr int kLastActionCode = 55;

// The codes the engine can return: the card slots and the element
// positions it answers.
bool IsEngineActionCode(int code);
