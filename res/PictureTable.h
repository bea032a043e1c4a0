#pragma once

#include <cstddef>
#include <cstdint>

#include "image/DibImage.h"

// The program's embedded pictures, by resource id, as BMP files.
struct EmbeddedPicture {
    int id;
    const std::uint8_t* bytes;
    std::size_t size;
};

const EmbeddedPicture* FindEmbeddedPicture(int id);

std::size_t EmbeddedPictureCount();

// Decodes an uncompressed 24-bit BMP held in memory (the format of every
// picture of the set); false and an empty image for anything else or
// anything inconsistent.
bool DecodeBmp(const std::uint8_t* bytes, std::size_t size, DibImage& image);

// The embedded picture with this id, as LoadBitmapA gives it on a
// true-colour screen: the practice table and the program's window draw with
// these, and the reader uses them where no pack replaces them; false and
// an empty image for an unknown id.
bool LoadEmbeddedPicture(int resourceId, DibImage& image);
