/*
 * Seeks our embedded pictures of pieces on a screen picture by their edges, not their colours.
 * OurShapes turns one picture into the shapes it may take at a display scale. LeastOff and
 * BestCornerNear compare those shapes with a screen area's edges and keep whichever shape fits
 * best.
 */
#include "pack/OurShapes.h"

#include <algorithm>

#include "image/Raster.h"
#include "recog/PictureCuts.h"
#include "res/PictureTable.h"
#include "screen/PageScale.h"

std::vector<PictureShape> OurShapes(int id, int scalePercent) {
    DibImage picture;
    if (!LoadEmbeddedPicture(id, picture)) return {};
    const PageScale s(scalePercent);
    // At 100 % the picture serves unscaled, as the only shape.
    if (s.Percent() == 100) return {PictureShape(picture)};
    const int width = s(picture.Width()), height = s(picture.Height());
    return {PictureShape(RasterScaled(picture, width, height)), PictureShape(RasterSmoothScaled(picture, width, height))};
}

std::optional<double> LeastOff(const std::vector<PictureShape>& shapes, const ScreenEdges& edges, Point corner) {
    std::optional<double> least;
    for (const PictureShape& shape : shapes) {
        const std::optional<double> off = shape.EdgesOffAt(edges, corner);
        if (off && (!least || *off < *least)) least = off;
    }
    return least;
}

std::optional<Point> BestCornerNear(const DibImage& screen, const std::vector<PictureShape>& shapes, Point near, int reach) {
    if (shapes.empty()) return std::nullopt;
    const Point from{std::max(0, near.x - reach), std::max(0, near.y - reach)};
    DibImage around;
    // The crop reaches `reach` pixels before `near` and past the first shape's far edge, clamped
    // to the screen: near (100, 50), reach 8 and width 40 give x from 92 to 147.
    CropBitmap(screen, from.x, from.y, std::min(screen.Width() - 1, near.x + shapes[0].Width() + reach - 1),
               std::min(screen.Height() - 1, near.y + shapes[0].Height() + reach - 1), around);
    const ScreenEdges edges(around);
    std::optional<Point> best;
    // Starting at 1, a shape is taken only when less than all of its edges are off; on equal
    // shares the earlier shape stays.
    double least = 1;
    for (const PictureShape& shape : shapes) {
        const std::optional<Point> at = shape.BestNear(edges, Point{near.x - from.x, near.y - from.y}, reach);
        const std::optional<double> off = at ? shape.EdgesOffAt(edges, *at) : std::nullopt;
        if (off && *off < least) {
            least = *off;
            best = at;
        }
    }
    if (!best) return std::nullopt;
    // BestNear answered within the crop, so the corner goes back to screen coordinates.
    return Point{from.x + best->x, from.y + best->y};
}
