#include "app/DialogLayout.h"

std::array<Rect, 5> SlotRects(int w, int h) {
    return {Rect{9, h - 19, w - 75, h - 2}, Rect{w - 59, h - 20, w, h - 3}, Rect{w - 218, h - 133, w - 116, h - 120},
            Rect{w - 90, h - 128, w + 20, h - 115}, Rect{w - 218, h - 115, w - 5, h - 100}};
}

std::vector<int> SlotsOverButtons(int clientWidth, int clientHeight) {
    std::vector<int> slots;
    const auto rects = SlotRects(clientWidth, clientHeight);
    for (int slot = 0; slot < static_cast<int>(rects.size()); ++slot) {
        const Rect& r = rects[static_cast<std::size_t>(slot)];
        for (int id : {control::kShowHint, control::kPlayHint, control::kAutoPlay, control::kCollapse}) {
            const Rect b = ButtonRect(id);
            if (r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom) {
                slots.push_back(slot);
                break;
            }
        }
    }
    return slots;
}
