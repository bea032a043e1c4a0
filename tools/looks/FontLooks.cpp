#include "tools/looks/FontLooks.h"

#include "tools/looks/ThirdLook.h"

namespace {

struct PlaceFont {
    GlyphPlace place;
    const char* family;
    bool bold;
    int pixels;
};

TableLook WithFonts(std::initializer_list<PlaceFont> fonts) {
    TableLook look = ThirdLook();
    for (const PlaceFont& f : fonts) look.fonts[static_cast<int>(f.place)] = LookFont{f.family, f.bold, f.pixels};
    return look;
}

using P = GlyphPlace;

}  // namespace

std::vector<FontLook> FontLooks() {
    return {
        // A thin serif, its joins a pixel or less, with a geometric sans's suits.
        {"4", WithFonts({{P::kCornerRank, "C059", false, 11}, {P::kCornerSuit, "URW Gothic", false, 11},
                         {P::kFanRank, "C059", false, 19}, {P::kFanSuit, "URW Gothic", false, 20},
                         {P::kBoxRank, "C059", false, 19}, {P::kBoxSuit, "URW Gothic", false, 20},
                         {P::kTokens, "C059", false, 18}})},
        // A heavy, wide serif at the largest sizes (a corner suit larger than
        // 10 px would reach over its card's edge).
        {"5", WithFonts({{P::kCornerRank, "P052", true, 10}, {P::kCornerSuit, "Nimbus Sans", false, 10},
                         {P::kFanRank, "P052", true, 21}, {P::kFanSuit, "Nimbus Sans", false, 19},
                         {P::kBoxRank, "P052", true, 21}, {P::kBoxSuit, "Nimbus Sans", false, 19},
                         {P::kTokens, "P052", true, 21}})},
        // A heavy slab-like serif, its suits a serif too.
        {"6", WithFonts({{P::kCornerRank, "URW Bookman", true, 10}, {P::kCornerSuit, "DejaVu Serif", false, 10},
                         {P::kFanRank, "URW Bookman", true, 17}, {P::kFanSuit, "DejaVu Serif", false, 18},
                         {P::kBoxRank, "URW Bookman", true, 17}, {P::kBoxSuit, "DejaVu Serif", false, 18},
                         {P::kTokens, "URW Bookman", true, 16}})},
        // A thin geometric sans at small sizes.
        {"7", WithFonts({{P::kCornerRank, "Liberation Sans", false, 10}, {P::kCornerSuit, "Liberation Sans", false, 11},
                         {P::kFanRank, "URW Gothic", false, 16}, {P::kFanSuit, "Liberation Sans", false, 17},
                         {P::kBoxRank, "URW Gothic", false, 16}, {P::kBoxSuit, "Liberation Sans", false, 17},
                         {P::kTokens, "URW Gothic", false, 15}})},
        // A heavy sans with a serif's suits: kept for the last check, never tuned to.
        {"8", WithFonts({{P::kCornerRank, "Nimbus Sans Narrow", true, 11}, {P::kCornerSuit, "DejaVu Sans", false, 10},
                         {P::kFanRank, "Nimbus Sans", true, 18}, {P::kFanSuit, "C059", false, 20},
                         {P::kBoxRank, "Nimbus Sans", true, 18}, {P::kBoxSuit, "C059", false, 20},
                         {P::kTokens, "Nimbus Sans", true, 17}})},
    };
}
