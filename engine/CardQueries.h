#pragma once

#include <span>

#include "state/GameContext.h"

// Small questions over one game's card tables and the engine's memory.
// "Held" means in HandCards; a suit argument is never '.'. Rank results are
// rank characters, '.' for none.
class CardQueries {
public:
    explicit CardQueries(const GameContext& game) : cards_(game.cards), memory_(game.engine) {}

    static int CountSuit(std::span<const CCard> cards, char suit);

    int CardCount() const;
    bool Holds(char rank, char suit) const;
    int SlotOf(char rank, char suit) const;
    // Highest held card of the suit whose value is at most capRank's, skipping
    // (exRank, exSuit) when both are given.
    char HighestUpTo(char suit, char exRank, char exSuit, char capRank) const;
    char LowestOf(char suit, char exRank, char exSuit) const;
    char MyHighest(char suit) const;
    char MyLowest(char suit) const;
    char HighestOfSuit(char suit) const;  // among UnseenCards
    int CountAbove(char rank, char suit) const;
    int CountBelow(char rank, char suit) const;
    int AverageValue(char suit) const;
    int CardsOnTable() const;
    int CountOnTable(char suit) const;
    bool OnTable(char rank, char suit) const;
    char TopOnTable(char suit) const;
    int WinnerSeat(char suit) const;
    bool SpadesOpen() const;

protected:
    const CardTables& cards_;
    const EngineState& memory_;
};
