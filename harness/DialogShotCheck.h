#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/VesperDisplay.h"
#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// What a screenshot of the main dialog's client area must show wherever
// its pixels do not come from a font: the skin from the right row, each
// button's picture, and the panel as its plan draws it.
struct DialogShot {
    int backgroundRow = 0;  // the skin row at the top of the client area
    struct Button {
        Rect rect;  // client pixels
        int picture;
    };
    std::vector<Button> buttons;
    bool panelShown = true;
    Rect panel;
    PanelPlan plan;
    std::array<Rect, 5> slots{};  // text lines, drawn with a font
    // The news strip while it shows: its red, with a line of white text.
    std::optional<Rect> ticker;
};

struct ShotResult {
    long pixelsChecked = 0;
    std::vector<std::string> problems;  // empty when every checked pixel is right
};

ShotResult CheckDialogShot(const DibImage& client, const DialogShot& expect);
