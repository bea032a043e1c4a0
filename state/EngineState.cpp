/*
 * Clears the per-deal parts of engine memory, while the bidding fields, seen hands and unseen
 * cards stay as they were.
 */
#include "state/EngineState.h"

void StartNewDeal(EngineState& memory) {
    for (auto& seat : memory.VoidMarks) seat.fill('.');
    memory.PreviousTrick = TableRow{};
    memory.LastFullTable = TableRow{};
    memory.TrickHistory = {};
    memory.TricksWon = {};
}
