#include "app/DialogLayout.h"

std::array<Rect, 5> SlotRects(int w, int h) {
    return {Rect{9, h - 19, w - 75, h - 2}, Rect{w - 59, h - 20, w, h - 3}, Rect{w - 218, h - 133, w - 116, h - 120},
            Rect{w - 90, h - 128, w + 20, h - 115}, Rect{w - 218, h - 115, w - 5, h - 100}};
}

std::optional<Point> WindowSizeForResolution(int dotsPerInch) {
    if (dotsPerInch <= 96) return std::nullopt;
    const double height = dotsPerInch > 144 ? 1.39 : dotsPerInch > 120 ? 1.21 : 1.18;
    return Point{static_cast<int>(kSkinWidth * 1.03), static_cast<int>(kSkinHeight * height)};
}
