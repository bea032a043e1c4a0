#pragma once

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// The top-left corner of a dialog's navy title bar in a picture of the game
// window `width` x `height`: the topmost navy pixel of the first column
// x = 100, 200, ... that has one, then the leftmost navy pixel of its row.
bool FindDialogCorner(const DibImage& window, int width, int height, Point& corner);
