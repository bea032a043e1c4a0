#include "app/MatchStatistics.h"

#include <algorithm>

#include "app/DialogView.h"
#include "screen/AreaSearch.h"
#include "screen/GameScreen.h"
#include "state/ProcessState.h"
#include "state/StateString.h"

MatchStatistics g_statistics;
[[maybe_unused]] const bool kStatisticsReset = ResetsToDefault(g_statistics);

void UpdateStatistics(const std::string& state, GameScreen& screen, DialogView& view) {
    MatchStatistics& s = g_statistics;
    if (!IsFound(state, PosPlayTypeButton)) {
        if (!s.armed && screen.IsGameWindowForeground()) s.armed = true;
        return;
    }
    if (!s.armed) return;
    s.armed = false;
    if (!g_areaSearch.AnchorInLeftThird) ++s.matches;
    const int tokens = std::max(screen.ReadTokensWon(), 0);
    if (screen.IsMatchWon()) ++s.won;
    s.tokens += tokens;
    view.SetSlotText(kMatchesSlot, "Matches: " + std::to_string(s.matches), true);
    view.SetSlotText(kWonSlot, "Won: " + std::to_string(s.won), true);
    view.SetSlotText(kTokensSlot, "Tokens: " + std::to_string(s.tokens), true);
}
