#pragma once

#include <string>

#include "image/DibImage.h"

// Writes a 24-bit image as a PNG file (stored, uncompressed deflate
// blocks: large but simple and exact). True when the file was written.
bool SavePng(const DibImage& image, const std::string& path);
