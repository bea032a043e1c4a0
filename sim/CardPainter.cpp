#include "sim/CardPainter.h"

#include <string>

#include "image/Painter.h"
#include "image/Raster.h"
#include "sim/FanPainter.h"
#include "sim/GlyphFonts.h"

namespace {

constexpr ColorRef kInkRed = Rgb(255, 0, 0);
constexpr ColorRef kInkBlack = Rgb(0, 0, 0);
constexpr ColorRef kMarkDark = Rgb(1, 1, 1);

// A layout A card: dark top row and left column (the corner mark), the rank
// and the suit in the two boxes below the mark.
void DrawUprightCard(DibImage& image, int left, int top, int height, const SimCard& card) {
    FillBox(image, left, top, left + 40, top + height, Rgb(255, 255, 255));
    FillBox(image, left + 39, top, left + 40, top + height, Rgb(128, 128, 128));
    FillBox(image, left, top + height - 1, left + 40, top + height, Rgb(128, 128, 128));
    FillBox(image, left, top, left + 40, top + 1, kMarkDark);
    FillBox(image, left, top, left + 1, top + height, kMarkDark);
    const ColorRef ink = IsRedSuit(card.suit) ? kInkRed : kInkBlack;
    DrawRankGlyph(image, card.rank == 'T' ? left + 3 : left + 4, top + 5, card.rank, 1, ink);
    DrawSuit(image, left + 2, top + 15, card.suit, 1, ink);
}

struct Row {
    int left, top, step, height;
};

// A row of overlapping upright cards, left to right; the reader finds their
// corner marks in the same order.
void DrawRow(DibImage& image, const SimHand& hand, const Row& row, HandRole role, ScreenTruth& truth,
             const CardHit& hit) {
    for (std::size_t i = 0; i < hand.size() && i < 13; ++i) {
        const int left = row.left + row.step * static_cast<int>(i);
        DrawUprightCard(image, left, row.top, row.height, hand[i]);
        const bool last = i + 1 == hand.size();
        const TableRect area{left, row.top, left + (last ? 40 : row.step), row.top + row.height};
        if (role.clickable) hit(area, static_cast<int>(i));
        if (!role.read) continue;
        truth.hand[i] = hand[i].Text();
        truth.handAreas[i] = area;
        truth.suitShown[i] = true;
    }
}

void DrawTableA(DibImage& image, const GameView& view, ScreenTruth& truth) {
    static constexpr int kSeatCorner[4][2] = {{kAnchorX + 12, kAnchorY - 104}, {kAnchorX + 145, kAnchorY - 156}, {kAnchorX + 278, kAnchorY - 104}, {kAnchorX + 145, kAnchorY - 40}};
    for (int seat = 0; seat < 4; ++seat) {
        if (!view.table[seat]) continue;
        DrawUprightCard(image, kSeatCorner[seat][0], kSeatCorner[seat][1], 56, *view.table[seat]);
        truth.table[seat] = view.table[seat]->Text();
    }
}

void DrawLayoutA(DibImage& image, const GameView& view, ScreenTruth& truth, const CardHit& hit) {
    const bool clickable = view.elements.count(element::kCard) > 0;
    if (view.stage == Stage::Bidding) {
        // Just below the left seat number, which shares these rows' span.
        DrawRow(image, view.hand, Row{kAnchorX - 312, kAnchorY + 32, 36, 56}, HandRole{true, false}, truth, hit);
        return;
    }
    const HandRole bottom{!view.topPlayable, clickable && !view.topPlayable};
    const HandRole top{view.topPlayable, clickable && view.topPlayable};
    DrawRow(image, view.hand, Row{kAnchorX, kAnchorY + 64, 30, 56}, bottom, truth, hit);
    // The dummy at the top: a narrow row of short cards.
    DrawRow(image, view.topHand, Row{kAnchorX + 88, kAnchorY - 210, 18, 32}, top, truth, hit);
    DrawTableA(image, view, truth);
}

}  // namespace

void DrawCards(DibImage& image, const GameView& view, ScreenTruth& truth, const CardHit& hit) {
    const bool cardsShown = view.stage == Stage::Bidding || view.stage == Stage::Contract || view.stage == Stage::Play;
    if (!cardsShown) return;
    if (view.layoutB) {
        DrawLayoutB(image, view, truth, hit);
    } else {
        DrawLayoutA(image, view, truth, hit);
    }
}

void DrawTrumpSignA(DibImage& image, int x, int y, char trump) {
    FillBox(image, x, y, x + 44, y + 18, Rgb(255, 255, 255));
    if (trump == 'N') {
        DrawLabel(image, x + 10, y + 5, "NT", Rgb(30, 60, 200));
        return;
    }
    struct Sign {
        char suit;
        int shapeInk;  // ink of the 9 x 9 suit shape
        int target;
    };
    static constexpr Sign kSigns[] = {{'C', 41, 56}, {'D', 41, 61}, {'H', 46, 74}, {'S', 43, 67}};
    for (const Sign& sign : kSigns) {
        if (sign.suit != trump) continue;
        const ColorRef ink = IsRedSuit(trump) ? kInkRed : kInkBlack;
        DrawSuit(image, x + 17, y + 2, trump, 1, ink);
        // A rule under the symbol makes up the exact count.
        FillBox(image, x + 2, y + 14, x + 2 + sign.target - sign.shapeInk, y + 15, ink);
    }
}

void DrawAdjustAreas(DibImage& image, int a, int b) {
    FillBox(image, a + 99, b + 143, a + 148, b + 163, Rgb(180, 40, 40));
    DrawLabel(image, a + 120, b + 150, "-", Rgb(255, 255, 255));
    FillBox(image, a + 159, b + 145, a + 201, b + 161, Rgb(40, 140, 40));
    DrawLabel(image, a + 177, b + 150, "+", Rgb(255, 255, 255));
}
