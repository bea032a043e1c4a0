/*
 * Turns one scan of the screen into a Decision. DecideActions first updates the shared engine
 * memory through table tracking and the shown hand. It then tries dialogs and flow buttons, the
 * bid level, the strain and finally a card, stopping at the first that yields actions or finds an
 * unread card. Cards come from CardChoice's rules, which an ExpertPlayer may replace. ActionWait
 * paces AutoPlay with a counter held in the engine state.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "config/Settings.h"
#include "engine/CardChoice.h"
#include "engine/CardQueries.h"
#include "engine/ExpertPlay.h"
#include "engine/TableTracking.h"
#include "state/StateString.h"

namespace {

// Dialog buttons the engine clicks as soon as they show, in priority order
// after the first place's OK (and the fourth's, which also opens a new trick).
constexpr int kPlainDialogs[] = {PosDialogOk2, PosDialogOk3, PosDialogOk4, PosDialogOk5,
                                 PosDialogOk7, PosDialogOk8, PosDialogYesNo};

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

Engine::Engine(GameContext& game, ExpertPlayer* expert) : game_(game), choice_(game), expert_(expert) {
    // Trick counts in the shared engine state start over with each new Engine.
    game_.engine.TricksWon = {};
}

bool Engine::SeatNumbersClose() const {
    const auto& n = game_.scan.SeatNumbers;
    for (int seat = 0; seat < 3; ++seat) {
        // With n[3] = 40 and n[0] = 10, 40 > 36, so the numbers are not close.
        if (n[3] > n[seat] + 26) return false;
    }
    return true;
}

bool Engine::ActionWait(int limit, PlayMode mode) {
    // There is never a wait outside AutoPlay, while a hint is playing, or with one card or none to
    // choose from.
    if (!mode.autoPlay || mode.playingHint || choice_.CardCount() <= 1) return false;
    const int target = limit == 0 ? game_.settings.PlaySpeed : limit;
    // The counter climbs to the target and restarts at 1 on release. With target 3 and a count of
    // 1, two calls return true and the third lets the action go.
    if (game_.engine.ActionWaitCount >= target) {
        game_.engine.ActionWaitCount = 1;
        return false;
    }
    ++game_.engine.ActionWaitCount;
    return true;
}

int Engine::HandStrength() const {
    int aces = 0;
    for (char s : {'C', 'H', 'D', 'S'}) aces += choice_.Holds('A', s);
    for (char s : {'C', 'H', 'D'}) aces += choice_.Holds('K', s) && choice_.Holds('Q', s);
    int spadeHonours = 0;
    for (char r : {'A', 'K', 'Q', 'J', 'T'}) spadeHonours += choice_.Holds(r, 'S');
    // For example, AH, KD QD, AS KS with six spades give aces 3 and spade honours 2. Tricks are
    // then 3+2-1 = 4, and 4+6-4 = 6.
    const int tricks = spadeHonours > 0 ? aces + spadeHonours - 1 : aces;
    const int spades = CardQueries::CountSuit(game_.cards.HandCards, 'S');
    return spades > 4 ? tricks + spades - 4 : tricks;
}

ActionList Engine::DialogsAndFlow(std::string_view state, PlayMode mode, Decision& decision) {
    // Under AutoPlay, dialog 1's OK waits two ticks before it is clicked. While it waits,
    // DecideActions answers nothing else.
    if (IsFound(state, PosDialogOk1)) return ActionWait(2, mode) ? ActionList{} : ActionList{PosDialogOk1};
    for (int position : kPlainDialogs) {
        if (!IsFound(state, position)) continue;
        // This OK also opens a new trick, which the flag records in the engine state.
        if (position == PosDialogOk4) game_.engine.NewTrickFlag = true;
        return {position};
    }
    // The two checksum dialogs get opposite answers depending on whether the seat numbers are
    // close.
    if (IsFound(state, PosDialogChecksum1) && !SeatNumbersClose()) return {PosDialogChecksum1};
    if (IsFound(state, PosDialogChecksum2) && SeatNumbersClose()) return {PosDialogChecksum2};
    if (IsFound(state, PosMainButton) && game_.settings.Robot) return {PosMainButton};
    for (int position : {PosPlayTypeButton, PosShowButton, PosOrangeOk}) {
        if (IsFound(state, position)) return {position};
    }
    if (IsFound(state, PosBidLevelDigit)) {
        decision.cardsUnread = game_.cards.AnyUnread();
        // An unread card leaves the level undecided, and DecideActions reports it without a click.
        if (decision.cardsUnread) return {};
        decision.bidLevelOffset = ChooseBidLevel();
        return {PosBidLevelDigit};
    }
    if (IsFound(state, PosStartGameButton) && game_.settings.Robot) return {PosStartGameButton};
    if (IsFound(state, PosBlueOk)) return {PosBlueOk};
    return {};
}

// The levels right of the lowest shown that the click goes; the level
// itself is kept for the display panel.
int Engine::ChooseBidLevel() {
    // No bid goes above seven: a stronger hand would aim past the level row.
    const int strength = std::min(HandStrength(), kHighestLevel);
    const int lowest = game_.scan.LowestBidDigit;
    // Strength 5 with lowest digit 3 gives level 5 and offset 2. Strength 2 gives level 3 and
    // offset 0.
    const int level = strength > lowest ? strength : lowest;
    game_.engine.BidLevelShown = level;  // the button the click lands on
    return level - lowest;
}

ActionList Engine::ChooseStrain(std::string_view state) {
    char strain = '.';
    int best = 0;
    for (char s : {'C', 'D', 'H'}) {
        const int count = CardQueries::CountSuit(game_.cards.HandCards, s);
        // The strict comparison lets the earlier suit win a tie, so equal clubs and hearts give
        // clubs. Spades must be strictly longer than the best of the others.
        if (count > best) {
            strain = s;
            best = count;
        }
    }
    if (CardQueries::CountSuit(game_.cards.HandCards, 'S') > best) strain = 'S';
    for (const StrainButton& button : kStrainButtons) {
        if (button.suit == strain && IsFound(state, button.position)) {
            game_.engine.ChosenStrain = strain;
            return {button.position};
        }
    }
    // When the chosen strain's button is not shown, or no suit had a card, no trump is bid if its
    // button shows.
    if (IsFound(state, PosBidNoTrump)) return {PosBidNoTrump};
    return {};
}

ActionList Engine::ChooseCard(std::string_view state, PlayMode mode) {
    if (choice_.CardCount() == 0 || ActionWait(0, mode)) return {};
    const CCard& lead = game_.engine.LeadCard;
    bool leadOnTable = false;
    for (const CCard& card : game_.cards.TableCards) leadOnTable = leadOnTable || card.SameCard(lead);
    int slot;
    // With no remembered lead, or a lead no longer on the table, this seat leads.
    if (lead.IsEmpty() || !leadOnTable) {
        slot = choice_.ChooseLead();
    } else if (CardQueries::CountSuit(game_.cards.HandCards, lead.suit) == 0) {
        slot = choice_.ChooseVoidPlay();
    } else {
        slot = choice_.ChooseFollow();
    }
    if (expert_ && game_.settings.ExpertPlay) slot = expert_->ChooseSlot(game_, HandSeat(state), slot);
    return slot >= 0 ? ActionList{slot} : ActionList{};
}

Decision Engine::DecideActions(std::string_view state, PlayMode mode) {
    // Tracking runs before anything reads the memory. The shown hand is stored under its seat,
    // where KnowDeal reads it as SeenHands.
    TableTracking(game_).ObserveTable();
    if (choice_.CardCount() > 0) game_.engine.SeenHands[HandSeat(state)] = game_.cards.HandCards;
    // The strain is cleared every tick, so it stays set only on the tick its button is clicked.
    game_.engine.ChosenStrain = '.';
    Decision decision;
    decision.actions = DialogsAndFlow(state, mode, decision);
    if (!decision.actions.empty() || decision.cardsUnread) return decision;
    // Position 18 waiting is an answer too: nothing else may happen meanwhile.
    if (IsFound(state, PosDialogOk1)) return decision;
    const ScreenKind kind = game_.scan.Kind;
    const bool bidding = kind == ScreenKind::BiddingB || kind == ScreenKind::BiddingA;
    // Neither a strain nor a card is chosen as though a card not read were not there.
    if ((bidding || IsFound(state, PosUserToPlay)) && game_.cards.AnyUnread()) {
        decision.cardsUnread = true;
        return decision;
    }
    if (bidding) {
        decision.actions = ChooseStrain(state);
        if (!decision.actions.empty()) return decision;
    }
    if (IsFound(state, PosUserToPlay)) decision.actions = ChooseCard(state, mode);
    return decision;
}
