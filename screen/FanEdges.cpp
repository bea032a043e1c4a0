#include "screen/FanEdges.h"

#include "image/Raster.h"
#include "recog/PictureCuts.h"
#include "recog/PixelCompare.h"

namespace {

// A card's edge is drawn lighter than any ink but plainly off the face.
constexpr int kFaceTolerance = 24;

bool IsFace(const DibImage& image, int x, int y, ColorRef face) {
    return pixel::NearColour(RasterGet(image, x, y), face, kFaceTolerance);
}

// A row shows an edge where a pixel off the face has two of the face right of it.
bool RowShowsEdge(const DibImage& cut, int y, ColorRef face) {
    for (int x = 0; x + 2 < cut.Width(); ++x) {
        if (!IsFace(cut, x, y, face) && IsFace(cut, x + 1, y, face) && IsFace(cut, x + 2, y, face)) return true;
    }
    return false;
}

}  // namespace

CardEdge CardEdgeAt(const DibImage& fan, ColorRef face, float angle, const ElementRect& band) {
    DibImage cut;
    RotateAndCrop(fan, angle, band.left, band.top, band.right, band.bottom, cut);
    int edges = 0;
    for (int y = 0; y < cut.Height(); ++y) edges += RowShowsEdge(cut, y, face);
    // Turned back to the nearest pixel, an edge skips a row here and there.
    if (edges * 4 >= cut.Height() * 3) return CardEdge::kShown;
    if (edges * 10 <= cut.Height()) return CardEdge::kAbsent;
    return CardEdge::kUnsure;
}
