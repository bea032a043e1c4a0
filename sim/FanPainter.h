#pragma once

#include "sim/CardPainter.h"

// Layout B: the hands as fans of rotated cards at the game's nineteen fan
// positions, and the table cards in their fixed boxes.
void DrawLayoutB(DibImage& image, const GameView& view, ScreenTruth& truth, const CardHit& hit);

// The fan positions a hand of n cards takes, from the right (position 0)
// to the left.
std::vector<int> FanPositions(int cards);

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
