#include "screen/PageScale.h"

#include <gtest/gtest.h>

namespace {

// At 100 % every number stands as the layout gives it; at the scales
// displays offer, lengths round to the nearest pixel, negative ones too.
TEST(PageScaleTest, LengthsRoundToTheNearestScreenPixel) {
    struct Case {
        int percent, page, screen;
    };
    const Case cases[] = {{100, 353, 353}, {100, -125, -125}, {125, 353, 441}, {125, -125, -156}, {150, 7, 11},
                          {150, -7, -11}, {175, 4, 7},       {175, -82, -144}, {200, 28, 56},    {200, -1, -2}};
    for (const Case& c : cases) EXPECT_EQ(PageScale(c.percent)(c.page), c.screen) << c.percent << " % of " << c.page;
    EXPECT_EQ(PageScale(0).Percent(), 100);  // no scale is no scaling
}

// The page pixel under each screen pixel's centre: every screen pixel maps
// into the page, and each page pixel is drawn by the pixels around its scaled place.
TEST(PageScaleTest, EveryScreenPixelLiesOnThePagePixelItDraws) {
    for (int percent : {100, 125, 150, 175, 200}) {
        const PageScale s(percent);
        for (int x = -20; x < 200; ++x) {
            const int page = s.ToPage(x);
            EXPECT_LE(page * percent, x * 100 + 50) << percent << " % at " << x;
            EXPECT_GT((page + 1) * percent, x * 100 + 50) << percent << " % at " << x;
        }
    }
    EXPECT_EQ(PageScale(100).ToPage(-1), -1);
}

TEST(PageScaleTest, AreasCountByTheSquareAndClicksNarrowOffOneHundred) {
    EXPECT_EQ(PageScale(100).Pixels(50), 50);
    EXPECT_EQ(PageScale(150).Pixels(50), 113);
    EXPECT_EQ(PageScale(200).Pixels(10), 40);
    const Point anchor{400, 300};
    EXPECT_EQ(PageScale(100).Around(anchor, -14, -125, 353, 117), (ElementRect{386, 175, 753, 417}));
    EXPECT_EQ(PageScale(200).Around(anchor, -14, -125, 353, 117), (ElementRect{372, 50, 1106, 534}));
    EXPECT_EQ(PageScale(100).ClickArea(anchor, -15, -10, 15, 10), (ElementRect{385, 290, 415, 310}));
    EXPECT_EQ(PageScale(200).ClickArea(anchor, -15, -10, 15, 10), (ElementRect{371, 281, 429, 319}));
    // 17.5 screen pixels either side: rounded inwards, then a pixel in.
    EXPECT_EQ(PageScale(175).ClickArea(anchor, -10, -10, 10, 10), (ElementRect{384, 284, 416, 316}));
    // The reader's "not found" box is no element: it is never turned inside out.
    EXPECT_EQ(PageScale(150).Clickable(ElementRect{0, 10, 0, 10}), (ElementRect{0, 10, 0, 10}));
}

}  // namespace
