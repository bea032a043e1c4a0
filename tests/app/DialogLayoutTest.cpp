#include "app/DialogLayout.h"

#include <gtest/gtest.h>

#include "app/HeadlessDialogView.h"
#include "app/MainDialog.h"
#include "app/VesperDisplay.h"
#include "platform/virtual/VirtualPlatform.h"
#include "state/ProcessState.h"

namespace {

TEST(DialogLayoutTest, WindowSizeFollowsTheScreenResolution) {
    const struct {
        int dpi;
        std::optional<Point> size;
    } cases[] = {{95, std::nullopt},  {96, std::nullopt},  {120, Point{233, 608}},
                 {121, Point{233, 624}}, {144, Point{233, 624}}, {145, Point{233, 717}}};
    for (const auto& c : cases) EXPECT_EQ(WindowSizeForResolution(c.dpi), c.size) << c.dpi;
}

TEST(DialogLayoutTest, SlotsFollowTheClientSize) {
    const auto slots = SlotRects(227, 516);
    EXPECT_EQ(slots[0], (Rect{9, 497, 152, 514}));
    EXPECT_EQ(slots[2], (Rect{9, 383, 111, 396}));
    EXPECT_EQ(slots[3], (Rect{137, 388, 247, 401}));
}

// On a larger screen resolution the dialog sizes itself and the panel by pixels.
TEST(DialogLayoutTest, AboveNinetySixDotsTheWindowAndPanelAreResized) {
    for (int dpi : {96, 145}) {
        ResetProcessState();
        VirtualPlatform world(1280, 1024, 1);
        HeadlessDialogView view(world.desktop, Point{100, 100});
        view.dotsPerInch = dpi;
        view.MoveControl(control::kDisplay, Rect{5, 5, 300, 300});
        CBaseTemplateDlg dialog(world.platform, view);
        dialog.OnInitDialog();
        EXPECT_EQ(view.ControlRect(control::kPlayHint), (Rect{9, 455, 109, 485}));
        const Rect panel = view.ControlRect(control::kDisplay);
        const Rect window = view.WindowRect();
        if (dpi == 96) {
            EXPECT_EQ(panel, (Rect{5, 5, 300, 300}));
            EXPECT_EQ(window.Height(), kSkinHeight);
            EXPECT_EQ(view.ControlRect(control::kTicker), (Rect{152, 496, 223, 511}));
        } else {
            EXPECT_EQ(panel, (Rect{kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight}));
            EXPECT_EQ(window, (Rect{100, 100, 333, 817}));
            // The news strip in the corner of the window as resized, not as the template had it.
            EXPECT_EQ(view.ControlRect(control::kTicker), (Rect{158, 697, 229, 712}));
        }
    }
}

}  // namespace
