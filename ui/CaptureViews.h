#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "image/DibImage.h"
#include "pack/CaptureSession.h"

// The capture window's two views of the game's picture: the overview, the
// whole picture fitted to the view with the frames on it, and the enlarged
// view around the corner of the piece being placed.

// The overview's frames: each proposed frame, each seat digit cell (the one
// whose key is awaited framed twice) and the piece being placed.
void PaintOverview(HDC dc, const RECT& client, const CaptureSession& session, std::optional<std::size_t> awaitedCell);
void PaintZoom(HDC dc, const RECT& client, const CaptureSession& session);
// A glyph being labelled, enlarged in the middle of the view.
void PaintGlyph(HDC dc, const RECT& client, const DibImage& glyph);
// The picture's pixel under a point of the overview or the enlarged view.
Point OverviewPoint(const RECT& client, const DibImage& picture, int x, int y);
Point ZoomPoint(const RECT& client, const CaptureSession& session, int x, int y);
