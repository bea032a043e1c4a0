/*
 * Builds look 2. Every scanned picture is redrawn with look 2's own type face and with
 * SecondColour recolouring it. Fixed corner marks, look 1's seat digits, the type face's glyphs
 * and a fixed palette are then set over that.
 */
#include "tools/looks/SecondLook.h"

#include <algorithm>

#include "res/PictureIds.h"
#include "tools/looks/SecondTypeFace.h"
#include "tools/looks/LookParts.h"
#include "tools/pictures/PictureParts.h"

namespace {

// Channels turned round, greys warmed: every picture changes its colours,
// black stays black.
ColorRef SecondColour(ColorRef c) {
    const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    // A colour counts as grey when its channels span less than 8, as with (100,104,98).
    const bool grey = std::max({r, g, b}) - std::min({r, g, b}) < 8;
    // Greys keep red, lose a tenth of green and a quarter of blue: (200,200,200) becomes
    // (200,180,150).
    if (grey) return Rgb(r, g * 9 / 10, b * 3 / 4);
    // Other colours rotate channels, so (255,0,0) becomes (0,255,0).
    return Rgb(b, r, g);
}

constexpr ColorRef kColours[kLookColours] = {
    Rgb(18, 70, 110),   Rgb(245, 240, 228), Rgb(60, 63, 70),    Rgb(40, 42, 48),    Rgb(200, 200, 200),
    Rgb(120, 200, 255), Rgb(255, 255, 255), Rgb(255, 220, 120), Rgb(140, 40, 0),    Rgb(120, 120, 140),
    Rgb(200, 200, 210), Rgb(220, 235, 255), Rgb(20, 30, 90),    Rgb(40, 20, 60),    Rgb(250, 250, 235),
    Rgb(250, 250, 240), Rgb(120, 0, 120),   Rgb(90, 90, 120),   Rgb(236, 233, 216), Rgb(0, 60, 116),
    Rgb(255, 255, 200), Rgb(200, 90, 20),   Rgb(20, 110, 170),  Rgb(255, 255, 230),
};

}  // namespace

TableLook SecondLook() {
    TableLook look;
    PictureStyle style;
    style.typeFace = &SecondTypeFace();
    style.recolour = SecondColour;
    style.signatureSeed = 7919;
    for (DrawnPicture& drawn : ScanPictures(style)) look.pictures[drawn.id] = std::move(drawn.image);
    look.pictures[picture::kCornerMarkWhite] = CardCornerMark(Rgb(255, 253, 240), Rgb(40, 30, 80));
    look.pictures[picture::kCornerMarkGrey] = CardCornerMark(Rgb(200, 200, 214), Rgb(40, 30, 80));
    // Runs after the scan, so look 1's seat digits replace any scanned pictures with those ids.
    KeepSeatDigits(look);
    look.glyphs = TypeFaceGlyphs(SecondTypeFace());
    std::copy(std::begin(kColours), std::end(kColours), look.colours.begin());
    return look;
}
