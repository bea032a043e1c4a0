/*
 * Draws ranks and decimal numbers as blocks of scale by scale pixels. The ten comes from its own 7
 * by 7 pattern. Every other character is drawn as the block label into a 5 by 7 scratch image, and
 * each black pixel of that image becomes a block. DrawNumber steps 7 cells per digit, so a 5-cell
 * digit leaves two blank cells.
 */
#include "sim/GlyphFonts.h"

#include <string>

#include "image/Painter.h"
#include "image/Raster.h"

namespace {

// "10" joined along its foot, so it reads as one glyph.
constexpr const char* kTen[7] = {".#..##.", "##.#..#", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", "#######"};

// Cell (col, row) spans x + col * scale to x + (col + 1) * scale; at scale 2, cell 1 starts 2
// pixels in.
void DrawCells(DibImage& image, int x, int y, int col, int row, int scale, ColorRef colour) {
    RasterFill(image, x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour);
}

}  // namespace

// At scale 3 the ten is 21 pixels wide and every other rank 15.
int RankGlyphWidth(char rank, int scale) { return (rank == 'T' ? 7 : 5) * scale; }

void DrawRankGlyph(DibImage& image, int x, int y, char rank, int scale, ColorRef colour) {
    if (rank == 'T') {
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                if (kTen[row][col] == '#') DrawCells(image, x, y, col, row, scale, colour);
        return;
    }
    // The block font, cell by cell, so it scales.
    DibImage letter;
    letter.Create(5, 7, 24, 0);
    FillBox(letter, 0, 0, 5, 7, Rgb(255, 255, 255));
    DrawLabel(letter, 0, 0, std::string(1, rank), Rgb(0, 0, 0));
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (RasterGet(letter, col, row) == Rgb(0, 0, 0)) DrawCells(image, x, y, col, row, scale, colour);
}

void DrawNumber(DibImage& image, int x, int y, int number, int scale, ColorRef colour) {
    for (char digit : std::to_string(number)) {
        DrawRankGlyph(image, x, y, digit, scale, colour);
        x += 7 * scale;
    }
}
