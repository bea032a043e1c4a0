#pragma once

#include <optional>
#include <vector>

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"
#include "recog/ShapeMatch.h"

// Our pictures' shapes sought on a picture the game drew in its own
// colours, where no piece of the game is taken yet to look for.

// The shapes of our picture of a piece at a scale, scaled on its own to
// whole pixels: to the nearest pixel, and smoothed as a browser draws it.
// None for a piece that is no picture of ours.
std::vector<PictureShape> OurShapes(int id, int scalePercent);
// The share of its edges the screen tells otherwise where the drawing of
// the shapes that fits best stands there.
std::optional<double> LeastOff(const std::vector<PictureShape>& shapes, const ScreenEdges& edges, Point corner);
// The top-left corner within `reach` pixels of `near` where a drawing of
// the shapes fits the picture best; none where none fits.
std::optional<Point> BestCornerNear(const DibImage& screen, const std::vector<PictureShape>& shapes, Point near, int reach);
