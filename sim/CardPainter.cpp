#include "sim/CardPainter.h"

#include <string>

#include "image/Painter.h"
#include "image/Raster.h"
#include "res/PictureIds.h"
#include "sim/FanPainter.h"

namespace {

constexpr ColorRef kInkRed = Rgb(255, 0, 0);
constexpr ColorRef kInkBlack = Rgb(0, 0, 0);

// A layout A card: the corner mark's dark top row and left column run along
// the card over the mark's face; the rank and the suit in the two boxes
// below the mark. A greyed card shows the grey mark's face.
void DrawUprightCard(TableScreen& screen, TableCanvas& canvas, const TableLook& look, int left, int top, int height,
                     const SimCard& card, bool greyed) {
    const int markId = greyed ? picture::kCornerMarkGrey : picture::kCornerMarkWhite;
    const DibImage& mark = look.Picture(markId);
    const ColorRef dark = RasterGet(mark, 0, 0);
    canvas.Fill(TableRect{left, top, left + 40, top + height}, RasterGet(mark, mark.Width() - 1, mark.Height() - 1));
    canvas.Fill(TableRect{left + 39, top, left + 40, top + height}, look.Colour(LookColour::kCardEdge));
    canvas.Fill(TableRect{left, top + height - 1, left + 40, top + height}, look.Colour(LookColour::kCardEdge));
    canvas.Fill(TableRect{left, top, left + 40, top + 1}, dark);
    canvas.Fill(TableRect{left, top, left + 1, top + height}, dark);
    PlaceLookPicture(screen, canvas, look, markId, left, top);
    const ColorRef ink = IsRedSuit(card.suit) ? kInkRed : kInkBlack;
    const DibImage& rank = look.Glyph(GlyphPlace::kCornerRank, card.rank);
    canvas.Glyph(GlyphPlace::kCornerRank, card.rank, left + 3 + (7 - rank.Width()) / 2, top + 5, ink);
    canvas.Glyph(GlyphPlace::kCornerSuit, card.suit, left + 2, top + 15, ink);
}

struct Row {
    int left, top, step, height;
    bool greyed = false;
};

// A row of overlapping upright cards, left to right; the reader finds their
// corner marks in the same order.
void DrawRow(TableScreen& screen, TableCanvas& canvas, const TableLook& look, const SimHand& hand, const Row& row, HandRole role,
             const CardHit& hit) {
    ScreenTruth& truth = screen.truth;
    for (std::size_t i = 0; i < hand.size() && i < 13; ++i) {
        const int left = row.left + row.step * static_cast<int>(i);
        DrawUprightCard(screen, canvas, look, left, row.top, row.height, hand[i], row.greyed);
        const bool last = i + 1 == hand.size();
        const TableRect area{left, row.top, left + (last ? 40 : row.step), row.top + row.height};
        if (role.clickable) hit(area, static_cast<int>(i));
        if (!role.read) continue;
        truth.hand[i] = hand[i].Text();
        truth.handAreas[i] = area;
        truth.suitShown[i] = true;
    }
}

void DrawTableA(TableScreen& screen, TableCanvas& canvas, const TableLook& look, const GameView& view) {
    static constexpr int kSeatCorner[4][2] = {{kAnchorX + 12, kAnchorY - 104}, {kAnchorX + 145, kAnchorY - 156}, {kAnchorX + 278, kAnchorY - 104}, {kAnchorX + 145, kAnchorY - 40}};
    for (int seat = 0; seat < 4; ++seat) {
        if (!view.table[seat]) continue;
        DrawUprightCard(screen, canvas, look, kSeatCorner[seat][0], kSeatCorner[seat][1], 56, *view.table[seat], false);
        screen.truth.table[seat] = view.table[seat]->Text();
    }
}

void DrawLayoutA(TableScreen& screen, TableCanvas& canvas, const TableLook& look, const GameView& view, const CardHit& hit) {
    const bool clickable = view.elements.count(element::kCard) > 0;
    if (view.stage == Stage::Bidding) {
        // Just below the left seat number, which shares these rows' span;
        // greyed, as no card can be played while bidding.
        DrawRow(screen, canvas, look, view.hand, Row{kAnchorX - 312, kAnchorY + 32, 36, 56, true}, HandRole{true, false}, hit);
        return;
    }
    const HandRole bottom{!view.topPlayable, clickable && !view.topPlayable};
    const HandRole top{view.topPlayable, clickable && view.topPlayable};
    DrawRow(screen, canvas, look, view.hand, Row{kAnchorX, kAnchorY + 64, 30, 56}, bottom, hit);
    // The dummy at the top: a narrow row of short cards.
    DrawRow(screen, canvas, look, view.topHand, Row{kAnchorX + 88, kAnchorY - 210, 18, 32}, top, hit);
    DrawTableA(screen, canvas, look, view);
}

}  // namespace

void DrawCards(TableScreen& screen, TableCanvas& canvas, const GameView& view, const TableLook& look, const CardHit& hit) {
    const bool cardsShown = view.stage == Stage::Bidding || view.stage == Stage::Contract || view.stage == Stage::Play;
    if (!cardsShown) return;
    if (view.layoutB) {
        DrawLayoutB(screen.image, canvas, look, view, screen.truth, hit);
    } else {
        DrawLayoutA(screen, canvas, look, view, hit);
    }
}

void DrawTrumpSignA(TableCanvas& canvas, const TableLook& look, int x, int y, char trump) {
    canvas.Fill(TableRect{x, y, x + 44, y + 18}, look.Colour(LookColour::kTrumpBox));
    if (trump == 'N') {
        canvas.Label(x + 10, y + 5, "NT", look.Colour(LookColour::kTrumpNoTrump));
        return;
    }
    static constexpr std::pair<char, int> kTargets[] = {{'C', 56}, {'D', 61}, {'H', 74}, {'S', 67}};
    for (const auto& [suit, target] : kTargets) {
        if (suit != trump) continue;
        const ColorRef ink = IsRedSuit(trump) ? kInkRed : kInkBlack;
        // The corner's suit image whatever font the look gives it: the reader
        // counts this sign's pixels, and a rule under it makes up the count.
        const DibImage& shape = look.Glyph(GlyphPlace::kCornerSuit, trump);
        canvas.Mask(shape, x + 17, y + 2, ink);
        canvas.Fill(TableRect{x + 2, y + 14, x + 2 + target - GlyphInk(shape), y + 15}, ink);
    }
}

void DrawAdjustAreas(TableCanvas& canvas, const TableLook& look, int a, int b) {
    canvas.Fill(TableRect{a + 99, b + 143, a + 148, b + 163}, look.Colour(LookColour::kAdjustMinus));
    canvas.Label(a + 120, b + 150, "-", look.Colour(LookColour::kAdjustText));
    canvas.Fill(TableRect{a + 159, b + 145, a + 201, b + 161}, look.Colour(LookColour::kAdjustPlus));
    canvas.Label(a + 177, b + 150, "+", look.Colour(LookColour::kAdjustText));
}
