#include "engine/Engine.h"

#include <algorithm>

#include "config/Settings.h"
#include "engine/CardChoice.h"
#include "engine/CardQueries.h"
#include "engine/ExpertPlay.h"
#include "engine/TableTracking.h"
#include "state/AppFlags.h"
#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ScanResults.h"
#include "state/StateString.h"

namespace {

// Dialog buttons the engine clicks as soon as they show, in priority order
// after position 18 (and 21, which also opens a new trick).
constexpr int kPlainDialogs[] = {19, 20, 21, 22, 26, 27, 28};

constexpr int kHighestLevel = 7;

struct StrainButton {
    char suit;
    int position;
};
constexpr StrainButton kStrainButtons[] = {
    {'C', PosBidClub}, {'D', PosBidDiamond}, {'H', PosBidHeart}, {'S', PosBidSpade}};

// The screen shows the partner's hand when the partner is to play.
int HandSeat(std::string_view state) { return IsFound(state, PosPartnerToPlay) ? SeatPartner : SeatUser; }

}  // namespace

Engine::Engine(ExpertPlayer* expert) : expert_(expert) { g_engine.TricksWon = {}; }

bool SeatNumbersClose() {
    const auto& n = g_scan.SeatNumbers;
    for (int seat = 0; seat < 3; ++seat) {
        if (n[3] > n[seat] + 26) return false;
    }
    return true;
}

bool Engine::ActionWait(int limit) {
    if (!g_autoPlay || g_playingHint || CardCount() <= 1) return false;
    const int target = limit == 0 ? g_settings.PlaySpeed : limit;
    if (g_engine.ActionWaitCount >= target) {
        g_engine.ActionWaitCount = 1;
        return false;
    }
    ++g_engine.ActionWaitCount;
    return true;
}

int Engine::HandStrength() const {
    int aces = 0;
    for (char s : {'C', 'H', 'D', 'S'}) aces += Holds('A', s);
    for (char s : {'C', 'H', 'D'}) aces += Holds('K', s) && Holds('Q', s);
    int spadeHonours = 0;
    for (char r : {'A', 'K', 'Q', 'J', 'T'}) spadeHonours += Holds(r, 'S');
    const int tricks = spadeHonours > 0 ? aces + spadeHonours - 1 : aces;
    const int spades = CountSuit(g_cards.HandCards, 'S');
    return spades > 4 ? tricks + spades - 4 : tricks;
}

ActionList Engine::DialogsAndFlow(std::string_view state) {
    if (IsFound(state, PosDialogOk1)) return ActionWait(2) ? ActionList{} : ActionList{PosDialogOk1};
    for (int position : kPlainDialogs) {
        if (!IsFound(state, position)) continue;
        if (position == PosDialogOk4) g_engine.NewTrickFlag = true;
        return {position};
    }
    if (IsFound(state, PosDialogChecksum1) && !SeatNumbersClose()) return {PosDialogChecksum1};
    if (IsFound(state, PosDialogChecksum2) && SeatNumbersClose()) return {PosDialogChecksum2};
    if (IsFound(state, PosMainButton) && g_settings.Robot) return {PosMainButton};
    for (int position : {PosPlayTypeButton, PosShowButton, PosOrangeOk}) {
        if (IsFound(state, position)) return {position};
    }
    if (IsFound(state, PosBidLevelDigit)) {
        ChooseBidLevel();
        return {PosBidLevelDigit};
    }
    if (IsFound(state, PosStartGameButton) && g_settings.Robot) return {PosStartGameButton};
    if (IsFound(state, PosBlueOk)) return {PosBlueOk};
    return {};
}

void Engine::ChooseBidLevel() {
    // No bid goes above seven: a stronger hand would aim past the level row.
    const int strength = std::min(HandStrength(), kHighestLevel);
    const int lowest = g_scan.LowestBidDigit;
    if (strength > 0 && strength > lowest) {
        g_engine.BidLevelOffset = strength - lowest;
        g_engine.BidLevelShown = strength;  // the button the click lands on
    } else {
        g_engine.BidLevelOffset = 0;
        g_engine.BidLevelShown = lowest;
    }
}

ActionList Engine::ChooseStrain(std::string_view state) {
    char strain = '.';
    int best = 0;
    for (char s : {'C', 'D', 'H'}) {
        const int count = CountSuit(g_cards.HandCards, s);
        if (count > best) {
            strain = s;
            best = count;
        }
    }
    if (CountSuit(g_cards.HandCards, 'S') > best) strain = 'S';
    for (const StrainButton& button : kStrainButtons) {
        if (button.suit == strain && IsFound(state, button.position)) {
            g_engine.ChosenStrain = strain;
            return {button.position};
        }
    }
    if (IsFound(state, PosBidNoTrump)) return {PosBidNoTrump};
    return {};
}

ActionList Engine::ChooseCard(std::string_view state) {
    if (CardCount() == 0 || ActionWait(0)) return {};
    const CCard& lead = g_engine.LeadCard;
    bool leadOnTable = false;
    for (const CCard& card : g_cards.TableCards) leadOnTable = leadOnTable || card.SameCard(lead);
    int slot;
    if (lead.IsEmpty() || !leadOnTable) {
        slot = ChooseLead();
    } else if (CountSuit(g_cards.HandCards, lead.suit) == 0) {
        slot = ChooseVoidPlay();
    } else {
        slot = ChooseFollow();
    }
    if (expert_ && g_settings.ExpertPlay) slot = expert_->ChooseSlot(HandSeat(state), slot);
    return slot >= 0 ? ActionList{slot} : ActionList{};
}

ActionList Engine::DecideActions(std::string_view state) {
    ObserveTable();
    if (CardCount() > 0) g_engine.SeenHands[HandSeat(state)] = g_cards.HandCards;
    g_engine.ChosenStrain = '.';
    ActionList actions = DialogsAndFlow(state);
    if (!actions.empty()) return actions;
    // Position 18 waiting is an answer too: nothing else may happen meanwhile.
    if (IsFound(state, PosDialogOk1)) return {};
    if (g_scan.ScreenKind == 8 || g_scan.ScreenKind == 9) {
        actions = ChooseStrain(state);
        if (!actions.empty()) return actions;
    }
    if (IsFound(state, PosUserToPlay)) return ChooseCard(state);
    return {};
}
