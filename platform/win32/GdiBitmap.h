#pragma once

#include <windows.h>

#include "image/DibImage.h"

// The image object's two GDI conversions.

// Reads a bitmap into the image: more than 8 bits per pixel become 24-bit,
// fewer become 1-, 4- or 8-bit palette images.
bool FromBitmapHandle(DibImage& image, HBITMAP bitmap, HPALETTE palette = nullptr);

// With a device context a device-dependent bitmap, without one a DIB section;
// null for an empty image. The caller deletes it.
HBITMAP ToBitmapHandle(const DibImage& image, HDC dc = nullptr);

// Draws the image at (x, y) of the device context, 1:1.
void DrawImage(HDC dc, int x, int y, const DibImage& image);
