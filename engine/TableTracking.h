#pragma once

#include "engine/CardQueries.h"

// The engine's memory of the deal, built from what each scan shows.
class TableTracking : private CardQueries {
public:
    explicit TableTracking(GameContext& game) : CardQueries(game), tracked_(game.engine) {}

    // Updates the unseen cards, the lead, the trick history, the tricks won
    // and the void marks from the card tables. Runs on every decision.
    void ObserveTable();

    // Marks `seat` (0..2) as holding no card of `suit`.
    void MarkVoid(char suit, int seat);

    // Credits a full table to its winner once, however many scans see it.
    void CountTrick(char ledSuit);

private:
    void RefreshUnseen();
    bool IsNewTrick() const;
    void UpdateLead(int cardsOnTable, bool newTrick);
    int FreeHistoryColumn() const;
    bool InHistory(const CCard& card) const;
    void RecordSeats(int cardsOnTable, bool newTrick);
    void MarkShownOut();
    void MarkExhaustedSuits();

    EngineState& tracked_;  // the engine's memory, which the tracking writes
};
