#pragma once

#include <span>

#include "state/Card.h"

// Small questions over the card tables. "Held" means in HandCards; a suit
// argument is never '.'. Rank results are rank characters, '.' for none.

int CardCount();
int CountSuit(std::span<const CCard> cards, char suit);
bool Holds(char rank, char suit);
int SlotOf(char rank, char suit);
// Highest held card of the suit whose value is at most capRank's, skipping
// (exRank, exSuit) when both are given.
char HighestUpTo(char suit, char exRank, char exSuit, char capRank);
char LowestOf(char suit, char exRank, char exSuit);
char MyHighest(char suit);
char MyLowest(char suit);
char HighestOfSuit(char suit);  // among UnseenCards
int CountAbove(char rank, char suit);
int CountBelow(char rank, char suit);
int AverageValue(char suit);
int CardsOnTable();
int CountOnTable(char suit);
bool OnTable(char rank, char suit);
char TopOnTable(char suit);
int WinnerSeat(char suit);
bool SpadesOpen();
