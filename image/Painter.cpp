/*
 * Draws onto a DibImage through RasterFill and RasterPut: boxes, frames, discs, lines, text and
 * suit symbols. Letters and suit symbols are tables of strings, one per row, with '#' marking ink,
 * grouped into a TypeFace. DrawLabel looks each character up case-insensitively and stamps its ink
 * cells one pixel each, and DrawSuit stamps each cell as a square of scale pixels. BlockTypeFace
 * builds the face once from the tables here.
 */
#include "image/Painter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "image/Raster.h"

namespace {

// Each glyph is seven strings of five cells. The blank entry lets Find succeed for spaces, though
// DrawLabel advances past characters without glyphs anyway.
constexpr BlockLetter kLetters[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// Keyed by 'S', 'H', 'D' and 'C', each nine strings of nine cells; DrawSuit matches the key
// exactly, so lower case draws nothing.
constexpr SuitShape kSuitShapes[] = {
    {'S', {"....#....", "...###...", "..#####..", ".#######.", "#########", "#########", ".##.#.##.", "....#....", "...###..."}},
    {'H', {".##...##.", "####.####", "#########", "#########", ".#######.", "..#####..", "...###...", "....#....", "........."}},
    {'D', {"....#....", "...###...", "..#####..", ".#######.", "#########", ".#######.", "..#####..", "...###...", "....#...."}},
    {'C', {"...###...", "..#####..", "...###...", ".#.###.#.", "#########", "#########", ".#..#..#.", "....#....", "...###..."}},
};

// "10" joined along its foot, so it reads as one glyph.
constexpr const char* kTen[7] = {".#..##.", "##.#..#", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", "#######"};

// Folds c to upper case before the linear search, so 'a' draws as 'A'; a character without an
// entry gives null.
const BlockLetter* Find(const TypeFace& face, char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const BlockLetter& letter : face.letters) {
        if (letter.c == upper) return &letter;
    }
    return nullptr;
}

}  // namespace

// Built once, on the first call, and every caller gets the same object, whose spans refer to the
// tables above.
const TypeFace& BlockTypeFace() {
    static const TypeFace face{kLetters, kSuitShapes, kTen};
    return face;
}

void FillBox(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour) {
    RasterFill(image, x1, y1, x2, y2, colour);
}

// Four one-pixel strips inside the exclusive box: row y1, row y2 - 1, column x1 and column x2 - 1.
// The corners are painted twice, and a box one pixel wide becomes a single column.
void FrameBox(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour) {
    RasterFill(image, x1, y1, x2, y1 + 1, colour);
    RasterFill(image, x1, y2 - 1, x2, y2, colour);
    RasterFill(image, x1, y1, x1 + 1, y2, colour);
    RasterFill(image, x2 - 1, y1, x2, y2, colour);
}

// Tests every pixel of the bounding square against the squared radius, so pixels exactly on the
// circle count. Radius 1 gives the centre and its four neighbours, radius 0 one pixel, and a
// negative radius nothing.
void FillDisc(DibImage& image, int cx, int cy, int radius, ColorRef colour) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) RasterPut(image, x, y, colour);
        }
    }
}

void DrawLine(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour) {
    // One point per step along the longer axis, both ends included, with the other coordinate
    // found by integer division truncating toward zero. From (0, 0) to (3, 1): steps = 3 and y = i
    // / 3, giving (0,0), (1,0), (2,0), (3,1). Equal ends make steps 0 and draw one point.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
        const int x = steps ? x1 + (x2 - x1) * i / steps : x1;
        const int y = steps ? y1 + (y2 - y1) * i / steps : y1;
        RasterPut(image, x, y, colour);
    }
}

void DrawLabel(DibImage& image, int x, int y, std::string_view text, ColorRef colour, const TypeFace& face) {
    for (char c : text) {
        if (const BlockLetter* letter = Find(face, c)) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    // Glyph row r lands at y + r and column c at x + c.
                    if (letter->rows[row][col] == '#') RasterPut(image, x + col, y + row, colour);
                }
            }
        }
        // Every character advances six columns, glyph or not, which matches LabelWidth.
        x += 6;
    }
}

// Six columns per character minus the last gap, so "AB" is 11 pixels wide; characters without a
// glyph still count.
int LabelWidth(std::string_view text) { return text.empty() ? 0 : 6 * static_cast<int>(text.size()) - 1; }

void DrawSuit(DibImage& image, int x, int y, char suit, int scale, ColorRef colour, const TypeFace& face) {
    for (const SuitShape& shape : face.suits) {
        if (shape.suit != suit) continue;
        for (int row = 0; row < kSuitCells; ++row) {
            for (int col = 0; col < kSuitCells; ++col) {
                if (shape.rows[row][col] == '#') {
                    // Each ink cell becomes a scale × scale square, so scale 3 gives a 27 × 27
                    // symbol; an unknown suit draws nothing.
                    RasterFill(image, x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale,
                               colour);
                }
            }
        }
    }
}
