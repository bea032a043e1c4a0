// A picture file of a pack: any bytes, decoded as the program decodes BMPs.
#include <cstddef>
#include <cstdint>

#include "image/DibImage.h"
#include "res/PictureTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DibImage image;
    if (!DecodeBmp(data, size, image) || image.Width() <= 0 || image.Height() <= 0) return 0;
    // Every pixel of a decoded picture can be read.
    unsigned sum = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) sum += image.PixelColour(x, y).red;
    }
    return sum == ~0u ? 1 : 0;
    return 0;
}
