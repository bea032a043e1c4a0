#include "term/TerminalView.h"

void TerminalView::SetSlotText(int slot, const std::string& text, bool) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size()) || slots_[static_cast<std::size_t>(slot)] == text) return;
    slots_[static_cast<std::size_t>(slot)] = text;
    // The clock runs every second: it heads the other lines instead of its own.
    if (slot == kClockSlot) return;
    const std::string& clock = slots_[kClockSlot];
    std::fprintf(out_, "[%s] %s\n", clock.empty() ? "--:--:--" : clock.c_str(), text.c_str());
    std::fflush(out_);
}
