#pragma once

#include <cstddef>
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

// A PNG in memory as a 24-bit image; false (and an empty image) for bytes
// that are not a whole PNG.
bool DecodePng(const void* bytes, std::size_t size, DibImage& image);
