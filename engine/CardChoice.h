#pragma once

// The card to play when it is the user's side's turn: each returns the hand
// slot of the card (its action code), or -1 when the card is not held.

int ChooseLead();
int ChooseFollow();
int ChooseVoidPlay();

// The partnership (seats 1 and 3) already wins the trick on the table.
bool PartnerWinning();

// A suit in which leading the highest card is promising, or '.'.
char TopSuitToLead();
