#include "sim/FanPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "image/Painter.h"
#include "image/Raster.h"

namespace {

constexpr FanGeometry kBottom = {
    4, 372, 457, 481, 20, 46,
    {{377, 53, -22, 398, 415}, {361, 51, -19, 380, 411}, {344, 49, -17, 361, 404}, {325, 47, -15, 339, 399},
     {307, 41, -12, 319, 395}, {288, 35, -9, 300, 393},  {267, 29, -7, 278, 391},  {247, 20, -4, 257, 389},
     {225, 13, -2, 238, 389},  {205, 7, 0, 216, 390},    {188, 18, 3, 196, 390},   {172, 28, 6, 177, 393},
     {155, 37, 9, 156, 397},   {136, 42, 11, 135, 400},  {116, 47, 13, 112, 403},  {98, 52, 16, 94, 410},
     {80, 57, 19, 75, 416},    {61, 58, 21, 56, 424},    {41, 59, 23, 36, 434}}};

constexpr FanGeometry kTop = {
    21, -17, 445, 97, 18, 44,
    {{357, 157, 22, 378, 15}, {341, 140, 19, 361, 22}, {323, 128, 17, 342, 27}, {306, 118, 15, 327, 33},
     {287, 102, 12, 307, 36}, {268, 88, 9, 288, 38},   {249, 79, 7, 270, 40},   {229, 65, 4, 250, 41},
     {209, 57, 2, 233, 43},   {189, 49, 0, 215, 43},   {173, 61, -3, 195, 40},  {157, 73, -6, 177, 37},
     {139, 86, -9, 160, 36},  {122, 96, -11, 141, 32}, {105, 105, -13, 123, 27}, {87, 121, -16, 105, 22},
     {70, 136, -19, 88, 15},  {51, 148, -21, 70, 11},  {32, 159, -23, 53, 0}}};

constexpr ColorRef kFace = Rgb(253, 253, 253);
constexpr ColorRef kEdge = Rgb(205, 205, 205);  // close enough to the face to read as face
constexpr int kCardWidth = 64;
constexpr int kCardHeight = 92;
constexpr int kCornerInset = 4;  // the rank box starts this far inside the card

// For one fan position: which pixel of the fan area each pixel of the
// rotated picture comes from, exactly as rotating the captured area maps it.
struct RotationMap {
    int width = 0, height = 0;
    std::vector<int> source;  // per rotated pixel: area pixel y * areaWidth + x, or -1
    // The card's upright pixels to the window's, as a browser's transform.
    std::array<double, 6> transform{};
};

// The affine map that takes each upright card pixel's centre nearest to the
// window pixel the rotation map puts it on: least squares over the card, so
// the browser turns the card where the reader will turn it back.
std::array<double, 6> FittedTransform(const FanGeometry& fan, int k, const RotationMap& map) {
    const FanPosition& p = fan.positions[k];
    const int areaWidth = fan.right - fan.left + 1;
    double sums[3][3] = {}, towardX[3] = {}, towardY[3] = {};
    for (int y = 0; y < kCardHeight; ++y)
        for (int x = 0; x < kCardWidth; ++x) {
            const int rx = p.a - kCornerInset + x, ry = p.b - kCornerInset + y;
            if (rx < 0 || ry < 0 || rx >= map.width || ry >= map.height) continue;
            const int source = map.source[static_cast<std::size_t>(ry) * map.width + rx];
            if (source < 0) continue;
            const double u[3] = {x + 0.5, y + 0.5, 1.0};
            const double wx = kAnchorX + fan.left + source % areaWidth + 0.5;
            const double wy = kAnchorY + fan.top + source / areaWidth + 0.5;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) sums[i][j] += u[i] * u[j];
                towardX[i] += u[i] * wx;
                towardY[i] += u[i] * wy;
            }
        }
    const auto solve = [&sums](const double (&right)[3]) {
        // Cramer's rule on the normal equations.
        const auto det = [](const double (&m)[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double whole = det(sums);
        std::array<double, 3> out{};
        for (int c = 0; c < 3; ++c) {
            double m[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) m[i][j] = j == c ? right[i] : sums[i][j];
            out[c] = whole != 0 ? det(m) / whole : 0;
        }
        return out;
    };
    const std::array<double, 3> mx = solve(towardX), my = solve(towardY);
    return {mx[0], my[0], mx[1], my[1], mx[2], my[2]};
}

RotationMap MadeMap(const FanGeometry& fan, int k) {
    RotationMap map;
    const int w = fan.right - fan.left + 1;
    const int h = fan.bottom - fan.top + 1;
    DibImage coords;
    coords.Create(w, h, 24, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int code = y * w + x + 1;
            RasterPut(coords, x, y, static_cast<ColorRef>(code));
        }
    coords.RotateBy(fan.positions[k].angle);
    map.width = coords.Width();
    map.height = coords.Height();
    map.source.assign(static_cast<std::size_t>(map.width) * map.height, -1);
    // Outside the picture the rotation repeats the bottom-left pixel.
    const int outside = (h - 1) * w + 1;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const int code = static_cast<int>(RasterGet(coords, x, y));
            if (code != outside && code > 0) map.source[static_cast<std::size_t>(y) * map.width + x] = code - 1;
        }
    map.transform = FittedTransform(fan, k, map);
    return map;
}

std::vector<RotationMap> MadeMaps(const FanGeometry& fan) {
    std::vector<RotationMap> maps;
    for (int k = 0; k < static_cast<int>(std::size(fan.positions)); ++k) maps.push_back(MadeMap(fan, k));
    return maps;
}

// Each fan position's map, made once for both fans and never changed.
const RotationMap& MapFor(const FanGeometry& fan, int k) {
    static const std::vector<RotationMap> kBottomMaps = MadeMaps(kBottom);
    static const std::vector<RotationMap> kTopMaps = MadeMaps(kTop);
    return (&fan == &kTop ? kTopMaps : kBottomMaps)[static_cast<std::size_t>(k)];
}

// The card as the reader sees it once it stands upright.
void PaintUprightCard(TableCanvas& canvas, const SimCard& card) {
    canvas.Fill(TableRect{0, 0, kCardWidth, kCardHeight}, kFace);
    canvas.Frame(TableRect{0, 0, kCardWidth, kCardHeight}, kEdge);
    const ColorRef ink = IsRedSuit(card.suit) ? Rgb(185, 25, 25) : Rgb(24, 24, 24);
    canvas.Glyph(GlyphPlace::kFanRank, card.rank, kCornerInset + 3, kCornerInset + 4, ink);
    canvas.Glyph(GlyphPlace::kFanSuit, card.suit, kCornerInset + 24 + 2, kCornerInset + 3, ink);
}

DibImage UprightCard(const TableLook& look, const SimCard& card) {
    DibImage face;
    face.Create(kCardWidth, kCardHeight, 24, 0);
    RasterCanvas canvas(face, look);
    PaintUprightCard(canvas, card);
    return face;
}

// The area pixels a card was painted on: the smallest rectangle holding them.
struct Painted {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

// Closes the pinholes the nearest-pixel mapping leaves inside the card just
// painted, so the cards under it never show through; the reader at this
// position never looks at those pixels. A hole lies beside painted pixels,
// so only the painted rectangle and its rim are looked at.
void CloseHoles(DibImage& image, const FanGeometry& fan, std::vector<int>& owner, int index, const Painted& painted) {
    const int w = fan.right - fan.left + 1, h = fan.bottom - fan.top + 1;
    std::vector<int> holes;
    for (int y = std::max(1, painted.top - 1); y + 1 < h && y <= painted.bottom + 1; ++y)
        for (int x = std::max(1, painted.left - 1); x + 1 < w && x <= painted.right + 1; ++x) {
            const int i = y * w + x;
            if (owner[i] == index) continue;
            const bool across = owner[i - 1] == index && owner[i + 1] == index;
            const bool down = owner[i - w] == index && owner[i + w] == index;
            if (!across && !down) continue;
            holes.push_back(i);
            const int sx = kAnchorX + fan.left + x, sy = kAnchorY + fan.top + y;
            RasterPut(image, sx, sy, across ? RasterGet(image, sx - 1, sy) : RasterGet(image, sx, sy - 1));
        }
    for (int i : holes) owner[static_cast<std::size_t>(i)] = index;
}

// Paints the card turned to its fan position: in the raster through the
// rotation map, so that rotating the area by the position's angle shows it
// upright at the position's box, the area's pixels under it also clicking it.
void PaintCard(DibImage& image, TableCanvas& canvas, const FanGeometry& fan, int k, const SimCard& card,
               std::vector<int>& owner, int index) {
    const RotationMap& map = MapFor(fan, k);
    const FanPosition& p = fan.positions[k];
    const int areaWidth = fan.right - fan.left + 1;
    const int ox = p.a - kCornerInset, oy = p.b - kCornerInset;
    TurnedPicture turned;
    turned.width = kCardWidth;
    turned.height = kCardHeight;
    turned.transform = map.transform;
    turned.clip = TableRect{kAnchorX + fan.left, kAnchorY + fan.top, kAnchorX + fan.right + 1, kAnchorY + fan.bottom + 1};
    turned.rasterise = [&](const DibImage& face) {
        Painted painted;
        for (int y = 0; y < kCardHeight; ++y) {
            for (int x = 0; x < kCardWidth; ++x) {
                const int rx = ox + x, ry = oy + y;
                if (rx < 0 || ry < 0 || rx >= map.width || ry >= map.height) continue;
                const int source = map.source[static_cast<std::size_t>(ry) * map.width + rx];
                if (source < 0) continue;
                const int sx = source % areaWidth, sy = source / areaWidth;
                RasterPut(image, kAnchorX + fan.left + sx, kAnchorY + fan.top + sy, RasterGet(face, x, y));
                owner[source] = index;
                painted.Add(sx, sy);
            }
        }
        CloseHoles(image, fan, owner, index, painted);
    };
    canvas.Turned(turned, [&card](TableCanvas& upright) { PaintUprightCard(upright, card); });
}

// Whether every ink pixel of the card's box (0 rank, 1 suit) still shows
// once the cards to its right lie on it.
bool BoxShows(const TableLook& look, const FanGeometry& fan, int k, const SimCard& card, const std::vector<int>& owner,
              int index, int box) {
    const RotationMap& map = MapFor(fan, k);
    const FanPosition& p = fan.positions[k];
    const DibImage face = UprightCard(look, card);
    const int x1 = kCornerInset + (box == 0 ? 0 : 24), x2 = kCornerInset + (box == 0 ? fan.rankWidth : fan.suitRight);
    for (int y = kCornerInset; y <= kCornerInset + 22; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const ColorRef c = RasterGet(face, x, y);
            if (c == kFace || c == kEdge) continue;
            const int rx = p.a - kCornerInset + x, ry = p.b - kCornerInset + y;
            if (rx < 0 || ry < 0 || rx >= map.width || ry >= map.height) return false;
            const int source = map.source[static_cast<std::size_t>(ry) * map.width + rx];
            if (source < 0 || owner[source] != index) return false;
        }
    }
    return true;
}

void DrawFan(DibImage& image, TableCanvas& canvas, const TableLook& look, const SimHand& hand, const FanGeometry& fan, HandRole role, ScreenTruth& truth,
             const CardHit& hit) {
    const int n = std::min<int>(static_cast<int>(hand.size()), 13);
    if (n == 0) return;
    const std::vector<int> positions = FanPositions(hand);
    const int w = fan.right - fan.left + 1, h = fan.bottom - fan.top + 1;
    std::vector<int> owner(static_cast<std::size_t>(w) * h, -1);
    // The leftmost card first: each card to the right lies on top.
    for (int i = 0; i < n; ++i) PaintCard(image, canvas, fan, positions[n - 1 - i], hand[i], owner, i);
    // Read from the right, as the reader does: a covered suit takes the
    // suit read before it, clubs at first.
    std::vector<char> readSuit(n, '.');
    std::vector<bool> suitShows(n, false);
    char lastSuit = 'C';
    for (int i = n - 1; i >= 0; --i) {
        suitShows[i] = BoxShows(look, fan, positions[n - 1 - i], hand[i], owner, i, 1);
        if (suitShows[i]) lastSuit = hand[i].suit;
        readSuit[i] = lastSuit;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = owner[static_cast<std::size_t>(y) * w + x];
            if (i >= 0 && role.clickable) hit(TableRect{kAnchorX + fan.left + x, kAnchorY + fan.top + y, kAnchorX + fan.left + x + 1, kAnchorY + fan.top + y + 1}, i);
        }
    if (!role.read) return;
    for (int i = 0; i < n; ++i) {
        const int slot = 13 - n + i;
        const FanPosition& p = fan.positions[positions[n - 1 - i]];
        truth.hand[slot] = std::string{hand[i].rank, readSuit[i]};
        truth.suitShown[slot] = suitShows[i];
        truth.handAreas[slot] = TableRect{kAnchorX + p.clickX - 3, kAnchorY + p.clickY - 3, kAnchorX + p.clickX + 4, kAnchorY + p.clickY + 4};
    }
}

void DrawTableBoxes(TableCanvas& canvas, const TableLook& look, const GameView& view, ScreenTruth& truth) {
    static constexpr int kBoxes[4][4] = {
        {kAnchorX + 153, kAnchorY + 203, kAnchorX + 153, kAnchorY + 234}, {kAnchorX + 209, kAnchorY + 106, kAnchorX + 240, kAnchorY + 106},
        {kAnchorX + 333, kAnchorY + 203, kAnchorX + 333, kAnchorY + 234}, {kAnchorX + 209, kAnchorY + 286, kAnchorX + 240, kAnchorY + 286}};
    for (int seat = 0; seat < 4; ++seat) {
        if (!view.table[seat]) continue;
        const SimCard& card = *view.table[seat];
        const int* b = kBoxes[seat];
        const int right = std::max(b[0], b[2]) + 34, bottom = std::max(b[1], b[3]) + 32;
        canvas.Fill(TableRect{b[0] - 4, b[1] - 4, right, bottom}, Rgb(255, 255, 255));
        const ColorRef ink = IsRedSuit(card.suit) ? Rgb(185, 25, 25) : Rgb(24, 24, 24);
        const DibImage& rank = look.Glyph(GlyphPlace::kBoxRank, card.rank);
        canvas.Glyph(GlyphPlace::kBoxRank, card.rank, b[0] + (27 - rank.Width()) / 2, b[1] + 6, ink);
        canvas.Glyph(GlyphPlace::kBoxSuit, card.suit, b[2] + 4, b[3] + 5, ink);
        truth.table[seat] = card.Text();
    }
}

}  // namespace

const FanGeometry& BottomFan() { return kBottom; }
const FanGeometry& TopFan() { return kTop; }

std::vector<int> FanPositions(const SimHand& hand) {
    const int n = std::min<int>(static_cast<int>(hand.size()), 13);
    if (n == 0) return {};
    const auto newSuit = [&](int i) { return hand[static_cast<std::size_t>(i)].suit != hand[static_cast<std::size_t>(i) + 1].suit; };
    int suitChanges = 0;
    for (int i = 0; i + 1 < n; ++i) suitChanges += newSuit(i);
    // Cards of one suit lie close; the last card of a suit keeps room enough
    // for its suit sign, which the cards of its suit to the left are read by.
    struct Spacing {
        int sameSuit, newSuit;
    };
    static constexpr Spacing kSpacings[] = {{2, 4}, {2, 3}, {1, 3}, {1, 2}, {1, 1}};
    Spacing chosen = kSpacings[std::size(kSpacings) - 1];
    for (const Spacing& sp : kSpacings) {
        if ((n - 1 - suitChanges) * sp.sameSuit + suitChanges * sp.newSuit <= 18) {
            chosen = sp;
            break;
        }
    }
    const int span = (n - 1 - suitChanges) * chosen.sameSuit + suitChanges * chosen.newSuit;
    std::vector<int> positions{(18 - span) / 2};
    for (int i = n - 2; i >= 0; --i) positions.push_back(positions.back() + (newSuit(i) ? chosen.newSuit : chosen.sameSuit));
    return positions;
}

void DrawLayoutB(DibImage& image, TableCanvas& canvas, const TableLook& look, const GameView& view, ScreenTruth& truth,
                 const CardHit& hit) {
    const bool clickable = view.elements.count(element::kCard) > 0;
    DrawFan(image, canvas, look, view.hand, kBottom, HandRole{!view.topPlayable, clickable && !view.topPlayable}, truth, hit);
    DrawFan(image, canvas, look, view.topHand, kTop, HandRole{view.topPlayable, clickable && view.topPlayable}, truth, hit);
    DrawTableBoxes(canvas, look, view, truth);
}
