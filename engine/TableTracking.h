#pragma once

// The engine's memory of the deal, built from what each scan shows.

// Updates the unseen cards, the lead, the trick history, the tricks won and
// the void marks from the card tables. Runs on every decision.
void ObserveTable();

// Marks `seat` (0..2) as holding no card of `suit`.
void MarkVoid(char suit, int seat);

// Credits a full table to its winner once, however many scans see it.
void CountTrick(char ledSuit);
