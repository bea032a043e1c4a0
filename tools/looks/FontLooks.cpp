#include "tools/looks/FontLooks.h"

#include "tools/looks/ThirdLook.h"

namespace {

struct Face {
    const char* family;
    bool bold;
    int pixels;
};

// A look's faces: the card corners' ranks and suits, the ranks and suits of
// fans and table boxes (drawn alike), and the tokens' digits.
struct FontChoice {
    const char* name;
    Face cornerRank, cornerSuit, rank, suit, tokens;
};

constexpr FontChoice kChoices[] = {
    // A thin serif, its joins a pixel or less, with a geometric sans's suits.
    {"4", {"C059", false, 11}, {"URW Gothic", false, 11}, {"C059", false, 19}, {"URW Gothic", false, 20}, {"C059", false, 18}},
    // A heavy, wide serif at the largest sizes (a corner suit larger than
    // 10 px would reach over its card's edge).
    {"5", {"P052", true, 10}, {"Nimbus Sans", false, 10}, {"P052", true, 21}, {"Nimbus Sans", false, 19}, {"P052", true, 21}},
    // A heavy slab-like serif, its suits a serif too.
    {"6", {"URW Bookman", true, 10}, {"DejaVu Serif", false, 10}, {"URW Bookman", true, 17}, {"DejaVu Serif", false, 18},
     {"URW Bookman", true, 16}},
    // A thin geometric sans at small sizes.
    {"7", {"Liberation Sans", false, 10}, {"Liberation Sans", false, 11}, {"URW Gothic", false, 16},
     {"Liberation Sans", false, 17}, {"URW Gothic", false, 15}},
    // A heavy sans with a serif's suits: kept for the last check, never tuned to.
    {"8", {"Nimbus Sans Narrow", true, 11}, {"DejaVu Sans", false, 10}, {"Nimbus Sans", true, 18}, {"C059", false, 20},
     {"Nimbus Sans", true, 17}},
};

TableLook WithFonts(const FontChoice& choice) {
    TableLook look = ThirdLook();
    const auto set = [&look](GlyphPlace place, const Face& face) {
        look.fonts[static_cast<int>(place)] = LookFont{face.family, face.bold, face.pixels};
    };
    set(GlyphPlace::kCornerRank, choice.cornerRank);
    set(GlyphPlace::kCornerSuit, choice.cornerSuit);
    set(GlyphPlace::kFanRank, choice.rank);
    set(GlyphPlace::kFanSuit, choice.suit);
    set(GlyphPlace::kBoxRank, choice.rank);
    set(GlyphPlace::kBoxSuit, choice.suit);
    set(GlyphPlace::kTokens, choice.tokens);
    return look;
}

}  // namespace

std::vector<FontLook> FontLooks() {
    std::vector<FontLook> looks;
    for (const FontChoice& choice : kChoices) looks.push_back(FontLook{choice.name, WithFonts(choice)});
    return looks;
}
