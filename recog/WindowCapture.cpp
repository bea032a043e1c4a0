/*
 * Answers pixel questions about a window by capturing an area first and then searching it, whether
 * for a template picture, a colour, a colour count or a checksum of the whole area. Questions
 * about a non-desktop window are cut from snapshot_, so SnapshotWindow must run before them.
 * Questions about the desktop capture the screen each time. Template pictures are loaded from
 * pieces_ and cached per id until UsePieces clears them. A found position is moved from area
 * coordinates back to the caller's by adding x1 and y1.
 */
#include "recog/WindowCapture.h"

#include "recog/TemplateMatch.h"
#include "recog/ColourSearch.h"
#include "recog/PictureCuts.h"

bool WindowCapture::SnapshotWindow(WindowHandle window) {
    Rect rect;
    // Cleared first, so a failed window lookup leaves an empty snapshot rather than a stale one.
    snapshot_.Clear();
    if (!windows_.GetWindowRect(window, rect)) return false;
    // Passing the desktop window sends CaptureRect down its screen path, where right and bottom
    // count as inclusive, so the snapshot is one column and one row larger than the window
    // rectangle.
    return CaptureRect(windows_.GetDesktopWindow(), rect.left, rect.top, rect.right, rect.bottom, snapshot_);
}

bool WindowCapture::CaptureRect(WindowHandle window, int x1, int y1, int x2, int y2, DibImage& out,
                                bool drawArea) {
    // drawArea is not used on this path; DrawArea draws the frame for it instead.
    if (!IsDesktop(window)) return CropBitmap(snapshot_, x1, y1, x2, y2, out);
    // The screen rectangle excludes its right and bottom edges, hence the +1 for the inclusive x2
    // and y2: x1=0 and x2=9 capture 10 columns.
    const bool ok = screen_.CaptureScreen(Rect{x1, y1, x2 + 1, y2 + 1}, out);
    // The frame is drawn even when the capture failed.
    if (drawArea) screen_.DrawFrame(window, x1, y1, x2, y2, kAreaPen);
    return ok;
}

void WindowCapture::DrawArea(WindowHandle window, int x1, int y1, int x2, int y2, bool draw) {
    // The desktop path draws its own frame while capturing.
    if (draw && !IsDesktop(window)) screen_.DrawFrame(window, x1, y1, x2, y2, kAreaPen);
}

void WindowCapture::DrawMatch(WindowHandle window, Point centre, int width, int height, bool draw) {
    if (!draw) return;
    // Integer halves: a width of 21 around x=100 frames 90 to 110, and a width of 20 gives the
    // same frame.
    screen_.DrawFrame(window, centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
                      centre.y + height / 2, kMatchPen);
}

const WindowCapture::Template* WindowCapture::FindTemplatePicture(int resourceId) {
    auto it = templates_.find(resourceId);
    // An id with no picture is stored too, with an empty picture, so its load is not retried on
    // every search.
    if (it == templates_.end()) {
        Template loaded;
        if (PiecesOf(pieces_).Picture(resourceId, loaded.picture)) loaded.probes = DistinctivePixels(ViewOf(loaded.picture));
        it = templates_.emplace(resourceId, std::move(loaded)).first;
    }
    // The pointer stays valid across later insertions into the unordered_map, until UsePieces
    // clears it.
    return it->second.picture.IsEmpty() ? nullptr : &it->second;
}

bool WindowCapture::TemplateSize(int resourceId, int& width, int& height) {
    const Template* templ = FindTemplatePicture(resourceId);
    if (!templ) return false;
    width = templ->picture.Width();
    height = templ->picture.Height();
    return true;
}

bool WindowCapture::FindTemplate(WindowHandle window, int resourceId, MatchTolerance tolerance, Point& point, int x1, int y1,
                                 int x2, int y2, bool drawMatch, bool drawArea) {
    const Template* templ = FindTemplatePicture(resourceId);
    if (!templ) return false;
    // A rectangle inside the snapshot is searched where it lies; others are
    // cut out first, with black beyond the picture's edges.
    RasterView area;
    // When SubView gives an empty view, the area is captured instead; this is always the case for
    // the desktop.
    if (!IsDesktop(window)) area = SubView(ViewOf(snapshot_), x1, y1, x2, y2);
    DibImage cut;
    if (area.IsEmpty()) {
        CaptureRect(window, x1, y1, x2, y2, cut, drawArea);
        area = ViewOf(cut);
    }
    DrawArea(window, x1, y1, x2, y2, drawArea);
    Point found;
    const bool hit = area.IsEmpty() ? MatchTemplate(cut, templ->picture, found, tolerance)
                                    : MatchTemplateView(area, ViewOf(templ->picture), templ->probes,
                                                        tolerance, found);
    if (!hit) return false;
    // found is relative to the searched area, so adding the rectangle's corner puts it in window
    // or screen coordinates.
    point = Point{found.x + x1, found.y + y1};
    DrawMatch(window, point, templ->picture.Width(), templ->picture.Height(), drawMatch);
    return true;
}

bool WindowCapture::FindColour(WindowHandle window, ColorRef colour, Point& point, int x1, int y1,
                               int x2, int y2, ScanMode scanMode, ScanOrder scanOrder, bool drawArea) {
    DibImage area;
    CaptureRect(window, x1, y1, x2, y2, area, drawArea);
    DrawArea(window, x1, y1, x2, y2, drawArea);
    // Starts from the caller's point; on a miss, the point is handed back as the search left it.
    Point found = point;
    // The whole capture is searched, so a hit is relative to (x1, y1).
    if (!FindColourInBitmap(area, colour, found, 0, 0, area.Width(), area.Height(), scanMode,
                            scanOrder, false)) {
        point = found;
        return false;
    }
    point = Point{found.x + x1, found.y + y1};
    return true;
}

int WindowCapture::CountColour(WindowHandle window, ColorRef colour, int x1, int y1, int x2, int y2,
                               int tolerance) {
    DibImage area;
    CaptureRect(window, x1, y1, x2, y2, area);
    return CountColourInBitmap(area, colour, tolerance);
}

bool WindowCapture::MatchAreaChecksum(WindowHandle window, std::uint32_t expected, Point& point,
                                      int x1, int y1, int x2, int y2, bool drawMatch,
                                      bool drawArea) {
    DibImage area;
    CaptureRect(window, x1, y1, x2, y2, area, drawArea);
    DrawArea(window, x1, y1, x2, y2, drawArea);
    std::uint32_t checksum = 0;
    PixelChecksum(area, checksum);
    if (checksum != expected) return false;
    // The match point is the area's centre: x1=10 and x2=19 give a width of 10, so x=15.
    point = Point{x1 + (x2 - x1 + 1) / 2, y1 + (y2 - y1 + 1) / 2};
    DrawMatch(window, point, x2 - x1 + 1, y2 - y1 + 1, drawMatch);
    return true;
}
