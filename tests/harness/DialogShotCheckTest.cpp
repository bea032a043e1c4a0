/*
 * Tests CheckDialogShot against a 227 by 328 picture built the way the dialog paints its client
 * area: the skin blitted up by backgroundRow rows, one button picture, and the rendered panel.
 * Each test changes the shot or the expected layout, then checks the problems reported. Each
 * problem text begins with the name of the part found wrong.
 */
#include "harness/DialogShotCheck.h"

#include <gtest/gtest.h>

#include "app/DialogLayout.h"
#include "image/Raster.h"
#include "res/PictureTable.h"

namespace {

// A client area as the dialog paints it: skin, one button, the panel, a text line.
class DialogShotCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must match the -188 blit below; changing either one alone makes the skin mismatch.
        expect_.backgroundRow = 188;
        expect_.buttons = {{Rect{117, 233, 217, 263}, 150}};  // AutoPlay, moved up by the collapse
        expect_.panel = Rect{8, 2, 220, 158};
        expect_.plan = {PanelItem{158, {20, 30}, "", {}}, PanelItem{0, {}, "7", Rect{154, 83, 174, 103}}};
        expect_.slots[0] = Rect{9, 300, 150, 320};
        DibImage skin, button;
        ASSERT_TRUE(LoadEmbeddedPicture(156, skin) && LoadEmbeddedPicture(150, button));
        shot_.Create(227, 328, 24, 0);
        RasterBlit(shot_, 0, -188, skin);
        RasterBlit(shot_, expect_.buttons[0].rect.left, expect_.buttons[0].rect.top, button);
        // The panel size 212 by 156 equals the expected panel Rect{8, 2, 220, 158} less its
        // corner.
        RasterBlit(shot_, 8, 2, RenderPanel(expect_.plan, 212, 156));
    }
    DialogShot expect_;
    DibImage shot_;
};

TEST_F(DialogShotCheckTest, AShotAsPaintedPassesWhateverTheFontsDrew) {
    RasterFill(shot_, 9, 300, 150, 320, Rgb(255, 255, 255));     // a status text
    // In panel coordinates this square spans 160..166 by 90..96, inside the number item's cell
    // 154..174 by 83..103, which the check must not compare.
    RasterFill(shot_, 8 + 160, 2 + 90, 8 + 166, 2 + 96, Rgb(0, 0, 0));  // a number
    const ShotResult result = CheckDialogShot(shot_, expect_);
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    // More than 227 * 300 = 68100 pixels must have been compared.
    EXPECT_GT(result.pixelsChecked, 227L * 300);
}

TEST_F(DialogShotCheckTest, AWrongSkinRowButtonOrArrowIsFound) {
    struct Case {
        Point pixel;
        const char* problem;
    } cases[] = {{{2, 200}, "skin"}, {{130, 240}, "button picture 150"}, {{8 + 31, 2 + 42}, "panel"}};
    for (const Case& c : cases) {
        DibImage broken = shot_;
        // XOR with 0x010101 moves each channel by one step, so only an exact comparison can catch
        // it.
        RasterPut(broken, c.pixel.x, c.pixel.y, RasterGet(broken, c.pixel.x, c.pixel.y) ^ 0x010101);
        const ShotResult result = CheckDialogShot(broken, expect_);
        ASSERT_EQ(result.problems.size(), 1u) << c.problem;
        // rfind at position 0 tests that the problem starts with the part's name.
        EXPECT_EQ(result.problems[0].rfind(c.problem, 0), 0u) << result.problems[0];
    }
    expect_.backgroundRow = 0;  // the collapse offset forgotten
    EXPECT_FALSE(CheckDialogShot(shot_, expect_).problems.empty());
}

TEST_F(DialogShotCheckTest, ATextLineOverAButtonIsFound) {
    // This slot ends at x 111, left of the button at 117, so it overlaps nothing.
    expect_.slots[2] = Rect{9, 250, 111, 263};  // where a taller client puts it
    expect_.slots[3] = Rect{137, 240, 247, 253};
    EXPECT_EQ(CheckDialogShot(shot_, expect_).problems, std::vector<std::string>{"text line 3: over button picture 150"});
}

TEST_F(DialogShotCheckTest, TheNewsStripMustShowTextOnItsRed) {
    const Rect strip{150, 305, 221, 320};
    expect_.ticker = strip;
    // With no strip painted, the skin there gives two problems.
    EXPECT_EQ(CheckDialogShot(shot_, expect_).problems.size(), 2u);  // the skin where the strip should be
    RasterFill(shot_, strip.left, strip.top, strip.right, strip.bottom, Rgb(255, 0, 0));
    EXPECT_EQ(CheckDialogShot(shot_, expect_).problems, std::vector<std::string>{"news strip: no text"});
    RasterFill(shot_, 160, 309, 164, 316, Rgb(255, 255, 255));
    EXPECT_TRUE(CheckDialogShot(shot_, expect_).problems.empty());
}

TEST_F(DialogShotCheckTest, BelowTheSkinItsLastRowContinues) {
    DibImage taller;
    taller.Create(227, 360, 24, 0);
    RasterBlit(taller, 0, 0, shot_);
    DibImage skin, lastRow;
    ASSERT_TRUE(LoadEmbeddedPicture(156, skin));
    lastRow.Create(227, 1, 24, 0);
    RasterBlit(lastRow, 0, -(kSkinHeight - 1), skin);
    // Rows 328 to 359 repeat the skin's last row, as the dialog extends it below the picture.
    for (int y = 328; y < 360; ++y) RasterBlit(taller, 0, y, lastRow);
    EXPECT_TRUE(CheckDialogShot(taller, expect_).problems.empty());
    RasterFill(taller, 0, 340, 227, 360, Rgb(240, 240, 240));  // the dialog's own background showing
    EXPECT_FALSE(CheckDialogShot(taller, expect_).problems.empty());
}

}  // namespace
