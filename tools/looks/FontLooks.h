#pragma once

#include <string>
#include <vector>

#include "sim/TableLook.h"

// Look 3 with its ranks, suits and digits in other font families, as a new
// user's browser might draw the game: serif and sans, thin and heavy
// strokes, 10 to 21 pixels. Each is written as a folder "like 3".
struct FontLook {
    std::string name;
    TableLook look;
};
std::vector<FontLook> FontLooks();
