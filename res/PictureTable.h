#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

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

// The embedded picture with this id, whatever pack is installed: the
// practice table draws with these; false and an empty image for an unknown id.
bool LoadEmbeddedPicture(int resourceId, DibImage& image);

// Pictures taken from the game by the user on a display at that scale, used
// in place of the embedded ones with the same ids until replaced (an empty
// map puts all back).
void InstallPackPictures(std::map<int, DibImage> pictures, int scalePercent = 100);
// The display scale the pictures in use fit: the installed pack's, else 100.
int PicturesScalePercent();

// The picture with this id, as LoadBitmapA gives it on a true-colour screen:
// the installed pack's, else the embedded one; false and an empty image for
// an unknown id.
bool LoadPicture(int resourceId, DibImage& image);
