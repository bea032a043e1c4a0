/*
 * Places a second virtual monitor for each option and the table's top-left corner on it. Parsing
 * maps a name to an option, and adding puts the monitor on the desktop, returning where the table
 * should open.
 */
#include "harness/SecondMonitor.h"

namespace {

struct Place {
    Rect monitor;
    Point table;
};

Place PlaceOf(SecondMonitor which) {
    switch (which) {
        // The left monitor spans x -1600..0 and starts 176 px above the primary, so the table's
        // corner has negative x and y.
        case SecondMonitor::Left: return {Rect{-1600, -176, 0, 1024}, Point{-1500, -100}};
        case SecondMonitor::Right: return {Rect{1280, 0, 3200, 1080}, Point{1500, 100}};
        case SecondMonitor::Below: return {Rect{200, 1024, 1480, 2048}, Point{260, 1100}};
        // This is reached only for None, which AddSecondMonitor handles before calling here.
        default: return {};
    }
}

}  // namespace

bool ParseSecondMonitor(const std::string& name, SecondMonitor& out) {
    static const std::pair<const char*, SecondMonitor> kNames[] = {
        {"", SecondMonitor::None}, {"left", SecondMonitor::Left}, {"right", SecondMonitor::Right}, {"below", SecondMonitor::Below}};
    for (const auto& [text, which] : kNames) {
        // Matching is exact and case-sensitive, and out is left untouched when no name matches.
        if (name == text) {
            out = which;
            return true;
        }
    }
    return false;
}

Point AddSecondMonitor(VirtualDesktop& desktop, SecondMonitor which, Point usual) {
    if (which == SecondMonitor::None) return usual;
    const Place place = PlaceOf(which);
    desktop.AddMonitor(place.monitor);
    return place.table;
}
