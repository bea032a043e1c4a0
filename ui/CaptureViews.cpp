/*
 * Paints the capture window's views and maps points on them back to picture pixels. The overview
 * fits the whole session screen into its view with one uniform scale from OverviewScale and draws
 * frames over it; the enlarged view copies a window of the screen starting at ZoomOrigin into a
 * small image and stretches that kZoomFactor times. OverviewPoint and ZoomPoint invert the same
 * two mappings, so painting and hit-testing agree only as long as both go through these helpers.
 * Each frame creates and deletes its own brush.
 */
#include "ui/CaptureViews.h"

#include <algorithm>

#include "image/Raster.h"

namespace {

// Each picture pixel becomes a 6 by 6 square in the enlarged view.
constexpr int kZoomFactor = 6;
// Each glyph pixel becomes a 10 by 10 square.
constexpr int kGlyphZoom = 10;
constexpr COLORREF kFrame = RGB(255, 0, 255);
constexpr COLORREF kProposedFrame = RGB(255, 220, 0);
constexpr COLORREF kDigitFrame = RGB(0, 200, 255);

// Draws `image` stretched over the rectangle, pixels kept square and sharp.
void StretchImage(HDC dc, const RECT& to, const DibImage& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.Width();
    info.bmiHeader.biHeight = image.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // COLORONCOLOR drops or repeats whole rows and columns instead of blending them, so scaled
    // pixels stay hard-edged.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0, image.Width(), image.Height(),
                  image.RowPointer(0), &info, DIB_RGB_COLORS, SRCCOPY);
}

// FrameRect draws a one-pixel border just inside its rectangle, so callers widen their rectangles
// to keep the frame off the pixels it marks.
void Frame(HDC dc, int left, int top, int right, int bottom, COLORREF colour = kFrame) {
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT r{left, top, right, bottom};
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

// The overview's view pixels a picture pixel takes.
double OverviewScale(const RECT& client, const DibImage& picture) {
    // The smaller ratio, so the whole picture fits with its aspect kept; a 600 by 300 view and a
    // 1200 by 400 picture give min(0.5, 0.75) = 0.5.
    return std::min(static_cast<double>(client.right) / picture.Width(), static_cast<double>(client.bottom) / picture.Height());
}

// The picture pixel at the top-left of the enlarged view.
POINT ZoomOrigin(const RECT& client, const CaptureSession& session) {
    const DibImage& screen = session.Screen();
    const Point corner = session.Corner();
    // w and h are the counts of picture pixels the view shows across and down.
    const int w = client.right / kZoomFactor, h = client.bottom / kZoomFactor;
    // The corner sits a third of the way in from the top-left where it can; the clamp keeps the
    // window inside the picture, and max(0, ...) keeps the upper bound valid when the picture is
    // smaller than the view. With w = 100 and corner.x = 20, 20 - 33 = -13 clamps to 0.
    const int x = std::clamp(corner.x - w / 3, 0, std::max(0, screen.Width() - w));
    const int y = std::clamp(corner.y - h / 3, 0, std::max(0, screen.Height() - h));
    return POINT{x, y};
}

}  // namespace

void PaintOverview(HDC dc, const RECT& client, const CaptureSession& session, std::optional<std::size_t> awaitedCell) {
    const DibImage& screen = session.Screen();
    if (screen.IsEmpty()) return;
    const double scale = OverviewScale(client, screen);
    // Only the scaled picture's area is drawn; the rest of the view keeps the caller's fill.
    StretchImage(dc, RECT{0, 0, static_cast<LONG>(screen.Width() * scale), static_cast<LONG>(screen.Height() * scale)}, screen);
    for (const ProposedFrame& f : session.Proposals()) {
        const PackPiece& piece = session.Capture().Pieces()[f.piece];
        // The frame goes one view pixel outside the piece on each side: minus one on the left and
        // top, plus two on the right and bottom since FrameRect stops one short of those edges.
        Frame(dc, static_cast<int>(f.corner.x * scale) - 1, static_cast<int>(f.corner.y * scale) - 1,
              static_cast<int>((f.corner.x + piece.width) * scale) + 2, static_cast<int>((f.corner.y + piece.height) * scale) + 2,
              kProposedFrame);
    }
    const std::vector<Point>& cells = session.DigitCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect a = session.DigitCellArea(cells[i]);
        // The cell whose key is awaited has a second frame around it.
        const int around = i == awaitedCell ? 3 : 1;
        // Rings at 1 and 3 pixels out leave a one-pixel gap between the two frames of the awaited
        // cell.
        for (int ring = 1; ring <= around; ring += 2) {
            Frame(dc, static_cast<int>(a.left * scale) - ring, static_cast<int>(a.top * scale) - ring,
                  static_cast<int>(a.right * scale) + 1 + ring, static_cast<int>(a.bottom * scale) + 1 + ring, kDigitFrame);
        }
    }
    // With no piece chosen, no magenta frame is drawn.
    if (!session.Current()) return;
    const Rect a = session.PieceArea();
    Frame(dc, static_cast<int>(a.left * scale) - 1, static_cast<int>(a.top * scale) - 1, static_cast<int>(a.right * scale) + 2,
          static_cast<int>(a.bottom * scale) + 2);
}

void PaintZoom(HDC dc, const RECT& client, const CaptureSession& session) {
    const DibImage& screen = session.Screen();
    if (screen.IsEmpty()) return;
    const POINT origin = ZoomOrigin(client, session);
    DibImage part;
    // One extra pixel across and down covers the partly shown column and row when the view's size
    // is not a multiple of six.
    part.Create(client.right / kZoomFactor + 1, client.bottom / kZoomFactor + 1, 24, 0);
    // Offsetting the whole screen by minus the origin brings the origin pixel to part's top-left.
    RasterBlit(part, -origin.x, -origin.y, screen);
    StretchImage(dc, RECT{0, 0, part.Width() * kZoomFactor, part.Height() * kZoomFactor}, part);
    if (!session.Current()) return;
    const Rect a = session.PieceArea();
    // Picture coordinates are taken relative to the origin and multiplied by six, with the frame
    // one view pixel outside the area.
    Frame(dc, (a.left - origin.x) * kZoomFactor - 1, (a.top - origin.y) * kZoomFactor - 1, (a.right - origin.x) * kZoomFactor + 1,
          (a.bottom - origin.y) * kZoomFactor + 1);
}

void PaintGlyph(HDC dc, const RECT& client, const DibImage& glyph) {
    if (glyph.IsEmpty()) return;
    const int w = glyph.Width() * kGlyphZoom, h = glyph.Height() * kGlyphZoom;
    // Centred in the view; a glyph larger than the view gets negative offsets and is cut on both
    // sides.
    const int x = (client.right - w) / 2, y = (client.bottom - h) / 2;
    StretchImage(dc, RECT{x, y, x + w, y + h}, glyph);
}

Point OverviewPoint(const RECT& client, const DibImage& picture, int x, int y) {
    const double scale = OverviewScale(client, picture);
    // Division by the same scale undoes PaintOverview's multiplication, truncating; points right
    // of or below the drawn picture map beyond its edge.
    return Point{static_cast<int>(x / scale), static_cast<int>(y / scale)};
}

Point ZoomPoint(const RECT& client, const CaptureSession& session, int x, int y) {
    const POINT origin = ZoomOrigin(client, session);
    // Integer division picks the 6-pixel square under the point; x = 25 with origin.x = 40 gives
    // 40 + 4 = 44.
    return Point{origin.x + x / kZoomFactor, origin.y + y / kZoomFactor};
}
