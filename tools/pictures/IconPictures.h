#pragma once

#include <cstdint>
#include <vector>

#include "image/DibImage.h"

// The program's icons, each at 32 and 16 pixels: 128 the program (a spade
// on a green table), 133 play the sound (a speaker), 134 choose the sound
// file (a folder).
struct DrawnIcon {
    int id;
    std::vector<DibImage> sizes;
};

// The colour the icons leave transparent.
constexpr ColorRef kIconClear = Rgb(255, 0, 255);

std::vector<DrawnIcon> DrawIcons();

// The committed res/icons/<id>.ico is exactly this.
std::vector<std::uint8_t> IconFileOf(const DrawnIcon& icon);
