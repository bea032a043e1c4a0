/*
 * Draws what every look shares: a 3×3 card corner mark, and look 1's seat digits.
 */
#include "tools/looks/LookParts.h"

#include "image/Painter.h"
#include "res/PictureIds.h"

DibImage CardCornerMark(ColorRef face, ColorRef dark) {
    DibImage image;
    image.Create(3, 3, 24, 0);
    FillBox(image, 0, 0, 3, 3, face);
    // The dark row and column overwrite the face fill, leaving a 2×2 face corner.
    FillBox(image, 0, 0, 3, 1, dark);
    FillBox(image, 0, 0, 1, 3, dark);
    return image;
}

void KeepSeatDigits(TableLook& look) {
    for (int id : picture::kSeatDigits) look.pictures[id] = FirstLook().Picture(id);
}
