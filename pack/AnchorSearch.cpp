/*
 * Locates the anchor origin that layout pieces are placed from, in three ways.
 * AnchorFromTakenPiece template-matches an already captured picture on the screen. AnchorsFitting,
 * given a placing that already knows the anchor, scores the edges of each missing anchor's shapes
 * at its expected corner. FindAnchorAnywhere searches the whole picture's edges for the closest
 * missing anchor shape. All three walk PiecePlaces() in layout order and find pieces in the
 * capture by kind and id.
 */
#include "pack/AnchorSearch.h"

#include <algorithm>
#include <utility>

#include "pack/OurShapes.h"
#include "recog/ColourSearch.h"
#include "recog/PictureCuts.h"
#include "recog/TemplateMatch.h"
#include "screen/PageScale.h"

std::optional<LocatedOrigin> AnchorFromTakenPiece(const PackCapture& capture, const DibImage& screen) {
    const PageScale s(capture.ScalePercent());
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture.IndexOf(place.kind, place.id);
        const DibImage* picture = index ? capture.Picture(*index) : nullptr;
        // Only an anchor-placed piece that has a picture, stands at exactly one layout place and
        // is not a single flat colour can fix the origin. A flat picture would match any plain
        // area.
        if (place.origin != PiecePlace::Origin::kAnchor || !picture || PlacesOf(capture.Pieces()[*index]).size() != 1 ||
            OneColour(*picture, Rect{0, 0, picture->Width(), picture->Height()}, kBackgroundNoise)) {
            continue;
        }
        Point centre;
        if (MatchTemplate(screen, *picture, centre, s.PictureTolerance(0))) {
            // MatchTemplate reports the centre, so the top-left is half the picture back: centre
            // (200, 150) for a 40 x 20 picture gives (180, 140).
            return LocatedOrigin{Point{centre.x - picture->Width() / 2, centre.y - picture->Height() / 2}, place.offset};
        }
    }
    return std::nullopt;
}

std::vector<std::size_t> AnchorsFitting(const PackCapture& capture, const DibImage& screen, const OriginPlacing& placing) {
    constexpr double kMostOff = 0.4;  // of the shape's edges; the game's own drawing differs from ours
    // Maps a place's offset from the anchor to a corner on the screen through the placing.
    const auto placed = [&](const PiecePlace& place) { return placing.Placed(PiecePlace::Origin::kAnchor, place.offset); };
    std::vector<std::pair<const PiecePlace*, std::vector<PictureShape>>> missing;
    const Point anchor = placing.Placed(PiecePlace::Origin::kAnchor, Point{0, 0});
    // Starts as the anchor point and grows to the box around every missing anchor's first shape.
    Rect around{anchor.x, anchor.y, anchor.x, anchor.y};
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture.IndexOf(place.kind, place.id);
        if (!place.anchor || !index) continue;
        if (capture.Taken(*index)) {
            // A taken anchor already showing at its place means the screen's anchor is known, so
            // none is offered.
            if (capture.SameAsTaken(*index, screen, placed(place))) return {};
            continue;
        }
        std::vector<PictureShape> shapes = OurShapes(place.id, capture.ScalePercent());
        if (shapes.empty()) continue;
        const Point corner = placed(place);
        around = Rect{std::min(around.left, corner.x), std::min(around.top, corner.y),
                      std::max(around.right, corner.x + shapes[0].Width()), std::max(around.bottom, corner.y + shapes[0].Height())};
        missing.emplace_back(&place, std::move(shapes));
    }
    // Only the anchors' area is worked out: this runs on every picture while learning.
    const Rect area{std::max(0, around.left), std::max(0, around.top), std::min(screen.Width(), around.right),
                    std::min(screen.Height(), around.bottom)};
    if (missing.empty() || area.right <= area.left || area.bottom <= area.top) return {};
    DibImage cut;
    // CropBitmap takes inclusive corners, hence the -1. Each corner below is shifted by the area's
    // top-left into the crop's coordinates.
    CropBitmap(screen, area.left, area.top, area.right - 1, area.bottom - 1, cut);
    const ScreenEdges edges(cut);
    std::vector<std::pair<double, std::size_t>> fitting;
    for (const auto& [place, shapes] : missing) {
        const Point corner = placed(*place);
        const std::optional<double> off = LeastOff(shapes, edges, Point{corner.x - area.left, corner.y - area.top});
        // An anchor fits when the least off of its shapes at its corner is at most kMostOff.
        if (off && *off <= kMostOff) fitting.emplace_back(*off, *capture.IndexOf(place->kind, place->id));
    }
    // A stable sort, so anchors with equal scores keep their layout order.
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> shown;
    for (const auto& [off, index] : fitting) shown.push_back(index);
    return shown;
}

std::optional<AnchorFound> FindAnchorAnywhere(const PackCapture& capture, const DibImage& screen) {
    const ScreenEdges edges(screen);
    // Only a shape found with mismatched below 1 counts. Each later one must be strictly lower, so
    // on a tie the earlier place wins.
    double best = 1;
    std::optional<AnchorFound> found;
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture.IndexOf(place.kind, place.id);
        if (!place.anchor || !index || capture.Taken(*index)) continue;
        for (const PictureShape& shape : OurShapes(place.id, capture.ScalePercent())) {
            const std::optional<ShapeFound> at = shape.FindIn(edges);
            if (!at || at->mismatched >= best) continue;
            best = at->mismatched;
            found = AnchorFound{LocatedOrigin{at->corner, place.offset}, *index};
        }
    }
    return found;
}
