#pragma once

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// Pictures of text made two-coloured: the ink and the background.

// Text-coloured pixels become exactly the text colour, all others the
// background; true when any pixel was text. `source` and `out` may be one image.
bool TwoColourFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour,
                     DibImage& out, int tolerance);
// The same, where a pixel also counts as text when within the tolerance of
// a blend of `background` and at least half the text colour: the lighter
// pixels of a stroke thinner than a pixel. Non-text pixels become `paint`.
bool HalfInkFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour, ColorRef paint, DibImage& out,
                   int tolerance);
// In a two-colour picture, ink in the top or bottom `depth` rows parted from
// the rest of the ink by a blank row becomes background: a neighbour's edge.
void ClearDetachedEdgeRows(DibImage& filtered, ColorRef ink, ColorRef background, int depth);
