#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/DibImage.h"

// Writes a 24-bit image as a compressed PNG file. True when the whole file
// was written; a failed write leaves no file behind.
bool SavePng(const DibImage& image, const std::string& path);

// The same PNG in memory, compressed for speed; false for an image that is
// not 24-bit.
bool EncodePng(const DibImage& image, std::vector<std::uint8_t>& bytes);
