#include "screen/FanEdges.h"

#include "image/Raster.h"
#include "recog/PictureCuts.h"
#include "recog/PixelCompare.h"

namespace {

// A card's edge is drawn lighter than any ink but plainly off the face.
constexpr int kFaceTolerance = 24;
// The columns about a rank box's left side where a card's left edge is
// looked for, and the rows below the corner's glyphs, in page pixels.
constexpr int kBandLeft = -8, kBandRight = 2, kRowsFrom = 24, kRowsTo = 40;

bool IsFace(const DibImage& image, int x, int y, ColorRef face) {
    return pixel::NearColour(RasterGet(image, x, y), face, kFaceTolerance);
}

// A row shows an edge where a pixel off the face has two of the face right of it.
bool RowShowsEdge(const DibImage& band, int y, ColorRef face) {
    for (int x = 0; x + 2 < band.Width(); ++x) {
        if (!IsFace(band, x, y, face) && IsFace(band, x + 1, y, face) && IsFace(band, x + 2, y, face)) return true;
    }
    return false;
}

}  // namespace

CardEdge CardEdgeAt(const DibImage& fan, ColorRef face, float angle, int a, int b, const PageScale& scale) {
    DibImage band;
    RotateAndCrop(fan, angle, a + scale(kBandLeft), b + scale(kRowsFrom), a + scale(kBandRight), b + scale(kRowsTo), band);
    int edges = 0;
    for (int y = 0; y < band.Height(); ++y) edges += RowShowsEdge(band, y, face);
    // Turned back to the nearest pixel, an edge skips a row here and there.
    if (edges * 4 >= band.Height() * 3) return CardEdge::kShown;
    if (edges * 10 <= band.Height()) return CardEdge::kAbsent;
    return CardEdge::kUnsure;
}
