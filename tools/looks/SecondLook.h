#pragma once

#include "sim/TableLook.h"

// Look 2 of the practice table: the reader's pictures drawn again in other
// colours and the second type face, its own card faces and fonts, its own
// colours. Every size and place stays what the game fixes.
TableLook SecondLook();
