#include "tools/looks/ThirdLook.h"

#include <algorithm>

#include "res/PictureIds.h"
#include "tools/looks/LookParts.h"
#include "tools/pictures/PictureParts.h"

namespace {

// Colours cooled and darkened a little, greys turned blue-grey: every
// picture changes its colours, black stays black.
ColorRef ThirdColour(ColorRef c) {
    const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    const bool grey = std::max({r, g, b}) - std::min({r, g, b}) < 8;
    if (grey) return Rgb(r * 7 / 8, g * 15 / 16, b);
    return Rgb(g * 7 / 8, b, r * 7 / 8);
}

constexpr ColorRef kThirdColours[kLookColours] = {
    Rgb(24, 88, 52),    Rgb(232, 238, 246), Rgb(36, 36, 44),    Rgb(58, 58, 70),    Rgb(230, 230, 230),
    Rgb(255, 210, 80),  Rgb(255, 250, 220), Rgb(170, 230, 140), Rgb(20, 80, 10),    Rgb(100, 110, 100),
    Rgb(190, 200, 190), Rgb(250, 225, 200), Rgb(110, 40, 20),   Rgb(20, 50, 40),    Rgb(240, 245, 250),
    Rgb(245, 245, 250), Rgb(30, 30, 150),   Rgb(70, 100, 80),   Rgb(214, 218, 226), Rgb(30, 40, 60),
    Rgb(230, 240, 255), Rgb(170, 40, 60),   Rgb(40, 120, 90),   Rgb(250, 250, 250),
};

// Ranks and digits in a bold serif, suit signs and the small corner ranks
// (where a serif's hairlines would fade out) in a sans, each sized to the
// place's block glyph (its capitals as tall as the glyph).
void SetFonts(TableLook& look) {
    const auto set = [&look](GlyphPlace place, const char* family, bool bold, int pixels) {
        look.fonts[static_cast<int>(place)] = LookFont{family, bold, pixels};
    };
    set(GlyphPlace::kCornerRank, "DejaVu Sans", true, 10);
    set(GlyphPlace::kCornerSuit, "DejaVu Sans", false, 11);
    set(GlyphPlace::kFanRank, "Liberation Serif", true, 20);
    set(GlyphPlace::kFanSuit, "DejaVu Sans", false, 21);
    set(GlyphPlace::kBoxRank, "Liberation Serif", true, 20);
    set(GlyphPlace::kBoxSuit, "DejaVu Sans", false, 21);
    set(GlyphPlace::kTokens, "Liberation Serif", true, 20);
}

}  // namespace

TableLook ThirdLook() {
    TableLook look;
    PictureStyle style;
    style.recolour = ThirdColour;
    style.signatureSeed = 104729;
    for (DrawnPicture& drawn : ScanPictures(style)) look.pictures[drawn.id] = std::move(drawn.image);
    look.pictures[picture::kCornerMarkWhite] = CardCornerMark(Rgb(252, 252, 255), Rgb(20, 60, 40));
    look.pictures[picture::kCornerMarkGrey] = CardCornerMark(Rgb(206, 210, 220), Rgb(20, 60, 40));
    KeepSeatDigits(look);
    look.glyphs = TypeFaceGlyphs(BlockTypeFace());
    std::copy(std::begin(kThirdColours), std::end(kThirdColours), look.colours.begin());
    SetFonts(look);
    return look;
}
