#pragma once

#include "image/DibImage.h"
#include "image/RasterView.h"
#include "platform/PlatformTypes.h"

// Finding a picture in a larger one, pixel for pixel within a tolerance.

// How far each channel of a template pixel may stray from the screen's. For
// a picture a scaled drawing smoothed, each place it lands smooths it a
// little differently; yet a pixel that is not pure black or white never
// matches a pure black or white one: a key colour one level off black is no
// black text.
struct MatchTolerance {
    constexpr MatchTolerance(int perChannel = 0) : channel(perChannel) {}  // NOLINT(google-explicit-constructor)
    constexpr MatchTolerance(int perChannel, bool smoothedDrawing) : channel(perChannel), smoothed(smoothedDrawing) {}
    int channel;
    bool smoothed = false;
};

// First position, in reading order, where the template matches within the
// tolerance; `point` gets the template's centre there.
bool MatchTemplate(const DibImage& haystack, const DibImage& templ, Point& point, MatchTolerance tolerance = {});
// Two template pixels tested at every position before whole rows: the one
// least like the template's commonest colour, at which most positions of a
// screen fail at once, and the one least like both.
struct TemplateProbes {
    Point first, second;
};
TemplateProbes DistinctivePixels(const RasterView& templ);
// The same search over views, with the template's probes and the tolerance given.
bool MatchTemplateView(const RasterView& area, const RasterView& templ, const TemplateProbes& probes,
                       MatchTolerance tolerance, Point& point);
