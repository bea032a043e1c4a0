#pragma once

#include <string>

#include "image/DibImage.h"

// Writes a 24-bit image as a compressed PNG file. True when the whole file
// was written; a failed write leaves no file behind.
bool SavePng(const DibImage& image, const std::string& path);
