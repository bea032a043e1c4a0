#include "app/DialogLayout.h"

#include <gtest/gtest.h>

#include "app/HeadlessDialogView.h"
#include "app/MainDialog.h"
#include "app/VesperDisplay.h"
#include "platform/virtual/VirtualPlatform.h"
#include "state/ProcessState.h"

namespace {

TEST(DialogLayoutTest, SlotsFollowTheClientSize) {
    const auto slots = SlotRects(227, 516);
    EXPECT_EQ(slots[0], (Rect{9, 497, 152, 514}));
    EXPECT_EQ(slots[2], (Rect{9, 383, 111, 396}));
    EXPECT_EQ(slots[3], (Rect{137, 388, 247, 401}));
}

// The client the template's dialog units give on Windows (a 13-pixel dialog
// font) or at a higher resolution slides the text lines behind the buttons.
TEST(DialogLayoutTest, OnlyTheSkinsOwnClientKeepsTheLinesOffTheButtons) {
    EXPECT_TRUE(SlotsOverButtons(227, 516).empty());
    EXPECT_EQ(SlotsOverButtons(227, 559), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(SlotsOverButtons(227, 574).empty());  // the old factor at 144 dots per inch
}

// Whatever size the template gave the window, the client becomes the skin
// and the panel, buttons and strip take the skin's pixels.
TEST(DialogLayoutTest, TheClientIsTheSkinWhateverTheTemplateGave) {
    for (const Point templateClient : {Point{227, 516}, Point{227, 559}, Point{284, 698}}) {
        ResetProcessState();
        VirtualPlatform world(1280, 1024, 1);
        HeadlessDialogView view(world.desktop, Point{100, 100});
        view.SetWindowRect(Rect{100, 100, 100 + templateClient.x, 100 + templateClient.y});
        view.MoveControl(control::kDisplay, Rect{5, 5, 300, 300});
        CBaseTemplateDlg dialog(world.platform, view);
        dialog.OnInitDialog();
        EXPECT_EQ(view.ClientSize(), (Point{kSkinWidth, kSkinHeight}));
        EXPECT_EQ(view.WindowRect().left, 100);
        EXPECT_EQ(view.ControlRect(control::kPlayHint), (Rect{9, 455, 109, 485}));
        EXPECT_EQ(view.ControlRect(control::kDisplay),
                  (Rect{kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight}));
        EXPECT_EQ(view.ControlRect(control::kTicker), (Rect{152, 496, 223, 511}));
    }
}

}  // namespace
