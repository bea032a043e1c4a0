/*
 * Builds the practice table's window on the virtual desktop and wires it to the host. Paints go to
 * the session, left-button presses and keys go to the host, and a timer ticks the host once per
 * period until the destructor stops it.
 */
#include "harness/PracticeTable.h"

#include "screen/PageScale.h"

PracticeTable::PracticeTable(VirtualDesktop& desktop, MessagePump& pump, const Options& options)
    : desktop_(desktop),
      pump_(pump),
      host_(TableSession(options.seed, options.layoutB, options.startZoomed, options.look), "") {
    // Set before the window exists, so the first paint already draws at the display scale.
    host_.Session().SetScale(options.scalePercent);
    const PageScale scale(options.scalePercent);
    WindowToCreate desc;
    desc.title = kTitle;
    desc.className = kClassName;
    // Only the width and height are scaled; the top-left corner stays where the options put it.
    desc.rect = Rect{options.left, options.top, options.left + scale(options.width), options.top + scale(options.height)};
    desc.dpi = static_cast<unsigned>(kDefaultDpi * options.scalePercent / 100);
    desc.paint = [this](DibImage& canvas) { host_.Session().Paint(canvas); };
    desc.onMouse = [this](const MouseEvent& event) {
        if (event.kind == MouseEvent::Kind::ButtonDown && event.button == 0) host_.Press(event.window);
    };
    desc.onKey = [this](const KeyEvent& event) { host_.OnKey(event.vk, event.down); };
    window_ = desktop_.CreateWindow(desc);
    pump_.SetTimer(*this, 1, kTick);
}

PracticeTable::~PracticeTable() {
    // Timers stop before the window goes, so no tick arrives for a half-destroyed table.
    pump_.KillTimers(*this);
    desktop_.DestroyWindow(window_);
}

void PracticeTable::OnTimer(std::uintptr_t) { host_.Tick(1); }
