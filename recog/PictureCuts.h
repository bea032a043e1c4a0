#pragma once

#include <cstdint>

#include "image/DibImage.h"

// Parts of a picture, as they stand or turned, and the checksum of its
// pixels. Rectangles are inclusive corners.

// Cuts the inclusive rectangle out of the source, in the source's format.
// Parts outside the source come out black. Always true.
bool CropBitmap(const DibImage& source, int x1, int y1, int x2, int y2, DibImage& out);
// The inclusive rectangle of the picture turned by `angle` degrees (as
// DibImage::RotateBy turns it), without turning the rest.
bool RotateAndCrop(const DibImage& source, float angle, int x1, int y1, int x2, int y2, DibImage& out);
// The checksum the game's dialog areas are known by.
bool PixelChecksum(const DibImage& bitmap, std::uint32_t& checksum);
