#pragma once

#include "sim/TableLook.h"

// Look 3 of the practice table: its ranks, suits and tokens drawn by the
// browser as text in two Debian fonts of different shapes (a bold serif for
// ranks and digits, a sans for the suit signs), its own colours and
// pictures. The table's own pixels show block glyphs in their place.
TableLook ThirdLook();
