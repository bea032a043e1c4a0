#pragma once

#include <string_view>

#include "engine/ActionCodes.h"

class ExpertPlayer;

// Decides what the user would do next. All its state is process-wide
// (EngineState, CardTables), so one engine serves the whole program. Given
// an expert player, it chooses the cards when the ExpertPlay setting is on.
class Engine {
public:
    explicit Engine(ExpertPlayer* expert = nullptr);
    virtual ~Engine() = default;

    // Runs the table tracking, then answers the first row of the priority
    // table that applies: dialogs, flow buttons, bidding, then a card.
    ActionList DecideActions(std::string_view state);

    // True while an AutoPlay action must still wait; limit 0 means the
    // PlaySpeed setting.
    bool ActionWait(int limit);

    // Estimated tricks of the hand, for the bid level.
    int HandStrength() const;

private:
    ActionList DialogsAndFlow(std::string_view state);
    void ChooseBidLevel();
    ActionList ChooseStrain(std::string_view state);
    ActionList ChooseCard(std::string_view state);

    ExpertPlayer* expert_;
};

// The user's seat number is at most 26 above each of the others'.
bool SeatNumbersClose();
