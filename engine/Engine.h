#pragma once

#include <string_view>

#include "engine/ActionCodes.h"
#include "engine/CardChoice.h"
#include "state/GameContext.h"

class ExpertPlayer;

// Decides what the user would do next, from the scan's results in the
// game's context, and remembers the deal there. Given an expert player, it
// chooses the cards when the ExpertPlay setting is on.
class Engine {
public:
    explicit Engine(GameContext& game, ExpertPlayer* expert = nullptr);
    virtual ~Engine() = default;

    // Runs the table tracking, then answers the first row of the priority
    // table that applies: dialogs, flow buttons, bidding, then a card.
    Decision DecideActions(std::string_view state, PlayMode mode = {});

    // Estimated tricks of the hand, for the bid level.
    int HandStrength() const;

    // The user's seat number is at most 26 above each of the others'.
    bool SeatNumbersClose() const;

private:
    // True while an AutoPlay action must still wait; limit 0 means the
    // PlaySpeed setting.
    bool ActionWait(int limit, PlayMode mode);
    ActionList DialogsAndFlow(std::string_view state, PlayMode mode, Decision& decision);
    int ChooseBidLevel();
    ActionList ChooseStrain(std::string_view state);
    ActionList ChooseCard(std::string_view state, PlayMode mode);

    GameContext& game_;
    CardChoice choice_;
    ExpertPlayer* expert_;
};
