#pragma once

#include "sim/TableLook.h"

// What every look of ours draws alike.

// The top-left corner of a card: a dark top row and left column over the face.
DibImage CardCornerMark(ColorRef face, ColorRef dark);

// The reader tells seat digits black on white, whatever the look: look 1's.
void KeepSeatDigits(TableLook& look);
