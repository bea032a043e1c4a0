#include "state/EngineState.h"
#include "state/ProcessState.h"

EngineState g_engine;
[[maybe_unused]] const bool kEngineReset = ResetsToDefault(g_engine);

void StartNewDeal() {
    for (auto& seat : g_engine.VoidMarks) seat.fill('.');
    g_engine.PreviousTrick = TableRow{};
    g_engine.LastFullTable = TableRow{};
    g_engine.TrickHistory = {};
    g_engine.TricksWon = {};
}
