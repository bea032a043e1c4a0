#include "tools/pictures/PictureSet.h"

#include "image/Raster.h"

namespace {

// Test pictures, until the game's own set is drawn here: a 23 x 23 target
// with a pattern no plain screen area repeats, and a small palette picture.
constexpr int kTestTarget = 9001;
constexpr int kTestPalette = 9002;

DibImage DrawTestTarget() {
    DibImage image;
    image.Create(23, 23, 24, 0);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x) {
            const bool ring = (x - 11) * (x - 11) + (y - 11) * (y - 11) < 100;
            RasterPut(image, x, y, ring ? Rgb(200, 30 + 5 * x, 40 + 7 * y) : Rgb(10, 90, 10 + 9 * x));
        }
    }
    return image;
}

DibImage DrawTestPalette() {
    DibImage image;
    image.Create(8, 6, 8, 0);
    const RgbQuad palette[4] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {0, 200, 0, 0}};
    image.SetPaletteEntries(palette, 4);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) image.StorePixelIndex(x, y, static_cast<std::uint8_t>((x + y) % 4));
    }
    return image;
}

}  // namespace

std::vector<DrawnPicture> DrawPictureSet() {
    std::vector<DrawnPicture> set;
    set.push_back({kTestTarget, "test target", DrawTestTarget()});
    set.push_back({kTestPalette, "test palette", DrawTestPalette()});
    return set;
}
