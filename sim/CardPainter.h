#pragma once

#include <functional>

#include "image/DibImage.h"
#include "sim/PracticeGame.h"
#include "sim/TableScreen.h"

// Where hand cards can be clicked: the area and the card's index in the
// hand it belongs to.
using CardHit = std::function<void(const TableRect& area, int index)>;

// What a drawn hand is to the reader: the hand it reads, and whether its
// cards can be played now.
struct HandRole {
    bool read = false;
    bool clickable = false;
};

// The hands and the table cards of the screen, in either layout, and what a
// reader should read from them.
void DrawCards(TableScreen& screen, TableCanvas& canvas, const GameView& view, const TableLook& look, const CardHit& hit);

// Layout A's trump sign: a suit whose black or red pixels in its 44 x 18
// area number exactly 56 (clubs), 61 (diamonds), 74 (hearts) or 67 (spades).
void DrawTrumpSignA(TableCanvas& canvas, const TableLook& look, int x, int y, char trump);

// The two areas of the adjust dialog, minus and plus, always the same pixels.
void DrawAdjustAreas(TableCanvas& canvas, const TableLook& look, int a, int b);
