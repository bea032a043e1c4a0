#pragma once

#include "image/DibImage.h"
#include "screen/PageScale.h"

// Whether a fan place holds a card, told by the card's left edge rather
// than its rank: turned back by the place's own angle, a card's edge runs
// straight down beside its rank, and below the rank and the sign nothing
// else on a card's face draws a line with the face just right of it.
enum class CardEdge { kShown, kAbsent, kUnsure };

// `fan` is the fan's picture as captured, its cards' faces `face`, and
// `band` where a card's left edge would run at the place, in the picture
// turned by `angle`.
CardEdge CardEdgeAt(const DibImage& fan, ColorRef face, float angle, const ElementRect& band);
