#pragma once

#include "sim/CardPainter.h"

// Layout B: the hands as fans of rotated cards at the game's nineteen fan
// positions, and the table cards in their fixed boxes.
// `image` is the raster the canvas paints, where the cards are laid pixel
// by pixel and the truth is taken from.
void DrawLayoutB(DibImage& image, TableCanvas& canvas, const TableLook& look, const GameView& view, ScreenTruth& truth,
                 const CardHit& hit);

// The fan positions the cards of a hand take, from its rightmost card to its
// leftmost (position 0 is the rightmost place of the fan).
std::vector<int> FanPositions(const SimHand& hand);

// One fan position of a fan: where its rank box lies in the rotated
// picture, the angle that makes its card upright, and its click point
// (anchor offset).
struct FanPosition {
    int a, b;
    float angle;
    int clickX, clickY;
};
struct FanGeometry {
    int left, top, right, bottom;  // the fan's area, anchor offsets, inclusive
    int rankWidth, suitRight;
    FanPosition positions[19];
};
const FanGeometry& BottomFan();
const FanGeometry& TopFan();
