#pragma once

#include <cstdint>
#include <unordered_map>

#include "image/DibImage.h"
#include "platform/ScreenCapture.h"
#include "platform/WindowManager.h"
#include "recog/ColourSearch.h"
#include "recog/TemplateMatch.h"
#include "res/ReaderPieces.h"

// Pens of the debug frames.
constexpr ColorRef kAreaPen = Rgb(0, 255, 0);
constexpr ColorRef kMatchPen = Rgb(255, 0, 0);

// The pixel searches that capture first. A capture of the desktop window reads
// the screen; a capture of any other window is cut from the window snapshot,
// the last picture of the whole game window, in coordinates relative to that
// window's rectangle then: one tick's questions see one consistent image.
class WindowCapture {
public:
    WindowCapture(WindowManager& windows, ScreenCapture& screen) : windows_(windows), screen_(screen) {}

    // The pictures searched for from now on: the pack's, else the embedded ones.
    void UsePieces(ReaderPiecesHandle pieces) {
        pieces_ = std::move(pieces);
        templates_.clear();
    }

    // Replaces the snapshot with the window's rectangle from the screen, one
    // pixel wider and taller (both edges inclusive).
    bool SnapshotWindow(WindowHandle window);
    DibImage& Snapshot() { return snapshot_; }
    bool CaptureRect(WindowHandle window, int x1, int y1, int x2, int y2, DibImage& out,
                     bool drawArea = false);
    // On success the point is in the window's (or screen's) coordinates;
    bool FindTemplate(WindowHandle window, int resourceId, MatchTolerance tolerance, Point& point, int x1, int y1,
                      int x2, int y2, bool drawMatch = false, bool drawArea = false);
    bool FindColour(WindowHandle window, ColorRef colour, Point& point, int x1, int y1, int x2,
                    int y2, ScanMode scanMode, ScanOrder scanOrder, bool drawArea = false);
    int CountColour(WindowHandle window, ColorRef colour, int x1, int y1, int x2, int y2,
                    int tolerance);
    // The size of a template picture; false for an id without one.
    bool TemplateSize(int resourceId, int& width, int& height);
    bool MatchAreaChecksum(WindowHandle window, std::uint32_t expected, Point& point, int x1,
                           int y1, int x2, int y2, bool drawMatch = false, bool drawArea = false);

private:
    // A template picture with the pixels its searches test first.
    struct Template {
        DibImage picture;
        TemplateProbes probes;
    };
    // Loaded once per id; null for an id without a picture.
    const Template* FindTemplatePicture(int resourceId);
    bool IsDesktop(WindowHandle window) { return window == windows_.GetDesktopWindow(); }
    void DrawArea(WindowHandle window, int x1, int y1, int x2, int y2, bool draw);
    void DrawMatch(WindowHandle window, Point centre, int width, int height, bool draw);

    WindowManager& windows_;
    ScreenCapture& screen_;
    ReaderPiecesHandle pieces_;
    std::unordered_map<int, Template> templates_;
    DibImage snapshot_;
};
