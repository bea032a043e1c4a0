#pragma once

#include <cstddef>

#include "image/Colour.h"
#include "image/DibImage.h"
#include "image/Painter.h"

// A made-up glyph drawing: a black bar as long as the character's number on
// white paper, so each character has a drawing of its own.
constexpr ColorRef kGlyphPaper = Rgb(255, 255, 255);

inline DibImage GlyphBar(std::size_t length) {
    DibImage bar;
    bar.Create(static_cast<int>(length) + 3, 2, 24, 0);
    FillBox(bar, 0, 0, static_cast<int>(length) + 3, 2, kGlyphPaper);
    FillBox(bar, 0, 0, static_cast<int>(length) + 2, 1, 0);
    return bar;
}
