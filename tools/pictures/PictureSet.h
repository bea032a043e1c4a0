#pragma once

#include <string>
#include <vector>

#include "image/DibImage.h"

// A picture of the program's set, as the drawing code makes it.
struct DrawnPicture {
    int id;
    std::string name;
    DibImage image;
};

// Every picture of the set. The committed files under res/pictures are
// exactly these, written by draw-pictures.
std::vector<DrawnPicture> DrawPictureSet();
