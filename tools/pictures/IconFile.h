#pragma once

#include <cstdint>
#include <vector>

#include "image/DibImage.h"

// An icon file (.ico) holding each image, 24 bits per pixel, with the
// colour `transparent` left out by the mask.
std::vector<std::uint8_t> IconFileBytes(const std::vector<DibImage>& images, ColorRef transparent);
