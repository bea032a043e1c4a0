#include "app/MatchStatistics.h"

#include <algorithm>

#include "app/DialogView.h"
#include "screen/GameScreen.h"
#include "state/StateString.h"

namespace {

// The bidding or the play on screen. A lobby dialog covering the Play button,
// or the game lost for a moment, hides the button too, but plays no match.
bool IsGameUnderWay(const std::string& state) {
    for (int position : {PosUserToPlay, PosPartnerToPlay, PosBidLevelDigit, PosBidSpade, PosBidHeart,
                         PosBidDiamond, PosBidClub, PosBidNoTrump}) {
        if (IsFound(state, position)) return true;
    }
    return false;
}

}  // namespace

void UpdateStatistics(const std::string& state, GameScreen& screen, DialogView& view, MatchStatistics& s) {
    if (!IsFound(state, PosPlayTypeButton)) {
        if (!s.armed && IsGameUnderWay(state) && screen.IsGameWindowForeground()) s.armed = true;
        return;
    }
    if (!s.armed) return;
    s.armed = false;
    if (!screen.AreaSearch().AnchorInLeftThird) ++s.matches;
    const int tokens = std::max(screen.ReadTokensWon(), 0);
    if (screen.IsMatchWon()) ++s.won;
    s.tokens += tokens;
    view.SetSlotText(kMatchesSlot, "Matches: " + std::to_string(s.matches), true);
    view.SetSlotText(kWonSlot, "Won: " + std::to_string(s.won), true);
    view.SetSlotText(kTokensSlot, "Tokens: " + std::to_string(s.tokens), true);
}
