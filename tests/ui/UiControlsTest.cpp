// The skinned controls against real device contexts, with the program's
// bitmaps linked into this test as resources.
#include <windows.h>

#include <gtest/gtest.h>

#include "res/ResourceIds.h"
#include "ui/BitmapBtn.h"
#include "ui/TransBmp.h"

namespace {

// Every Canvas starts filled with this colour, so a pixel that still has it after drawing shows
// that nothing was drawn there.
constexpr COLORREF kRed = RGB(200, 0, 0);

// A 100 x 30 memory bitmap filled red, to draw on.
class Canvas {
public:
    // The bitmap is made compatible with the screen DC rather than the memory DC, whose default
    // bitmap is monochrome and would lose the colours.
    Canvas(int width = 100, int height = 30) {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, width, height};
        HBRUSH red = CreateSolidBrush(kRed);
        FillRect(dc_, &all, red);
        DeleteObject(red);
    }
    // The original bitmap is selected back first, because GDI will not delete a bitmap that is
    // still selected into a DC.
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// The colour of a pixel of a bitmap resource.
COLORREF PictureAt(int id, int x, int y) {
    // The bitmaps are linked into this test executable, so they load from its own module; the
    // memory DC holds the picture only while one pixel is read.
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return colour;
}

// The picture is drawn at (10, 2), so its pixel (11, 5) lands on canvas pixel (21, 7), and its
// width of 23 ends at x = 33, well left of the check at (50, 20).
TEST(TransBmpTest, WhiteLeavesTheDestinationAndOtherColoursCover) {
    CTransBmp arrow;
    ASSERT_TRUE(arrow.Load(158));
    EXPECT_EQ(arrow.GetSize().cx, 23);
    Canvas canvas;
    arrow.DrawTransparent(canvas.Dc(), 10, 2);
    EXPECT_EQ(PictureAt(158, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(10, 2), kRed);  // under the arrow's white corner
    const COLORREF green = PictureAt(158, 11, 5);
    ASSERT_NE(green, RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(21, 7), green);
    EXPECT_EQ(canvas.At(50, 20), kRed);  // beside it
}

// The test expects no bitmap under this id: Load fails, the size stays zero, and drawing leaves
// the red fill untouched.
TEST(TransBmpTest, AMissingPictureDrawsNothing) {
    CTransBmp missing;
    EXPECT_FALSE(missing.Load(31999));
    EXPECT_EQ(missing.GetSize().cx, 0);
    Canvas canvas;
    missing.DrawTransparent(canvas.Dc(), 0, 0);
    EXPECT_EQ(canvas.At(5, 5), kRed);
}

class BitmapBtnTest : public ::testing::Test {
protected:
    // The button starts as a push button with a tab stop, so the first test can see Subclass
    // replace both.
    void SetUp() override {
        parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        button_ = CreateWindowExA(0, "BUTTON", "AutoPlay", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
                                  100, 30, parent_, reinterpret_cast<HMENU>(IDC_AUTOPLAY), nullptr, nullptr);
        button.Subclass(button_);
    }
    // Destroying the parent also destroys its child button.
    void TearDown() override { DestroyWindow(parent_); }

    // The picture DrawItem chooses for this item state, as the pixel it leaves at (50, 15).
    COLORREF Drawn(UINT state) {
        // A fresh red canvas is made for each call, so a state whose picture is missing reads back
        // as kRed; (50, 15) is the canvas centre.
        Canvas canvas;
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = button_;
        item.hDC = canvas.Dc();
        item.itemState = state;
        button.DrawItem(item);
        return canvas.At(50, 15);
    }

    HWND parent_ = nullptr, button_ = nullptr;
    CBitmapBtn button;
};

TEST_F(BitmapBtnTest, TakesOverTheButtonAsOwnerDrawnWithoutATabStop) {
    EXPECT_EQ(GetWindowLongA(button_, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(GetWindowLongA(button_, GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(BitmapBtnTest, EachStateShowsItsPicture) {
    // Only the first, third and fourth ids are checked: selected shows the third, disabled the
    // fourth, and selected with disabled still shows the third.
    button.LoadBitmaps(150, 151, 152, 164);
    EXPECT_EQ(Drawn(0), PictureAt(150, 50, 15));
    EXPECT_EQ(Drawn(ODS_SELECTED), PictureAt(152, 50, 15));
    EXPECT_EQ(Drawn(ODS_DISABLED), PictureAt(164, 50, 15));
    EXPECT_EQ(Drawn(ODS_SELECTED | ODS_DISABLED), PictureAt(152, 50, 15));
    EXPECT_FALSE(button.Hover());
}

TEST_F(BitmapBtnTest, AMissingPictureDrawsNothingForThatLook) {
    button.LoadBitmaps(150, 31998, 31997, 31996);
    EXPECT_EQ(Drawn(0), PictureAt(150, 50, 15));
    EXPECT_EQ(Drawn(ODS_SELECTED), kRed);
    EXPECT_EQ(Drawn(ODS_DISABLED), kRed);
}

}  // namespace
