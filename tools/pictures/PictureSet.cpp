/*
 * Holds the drawing helpers shared by the picture files and assembles the whole set.
 * DrawPictureSet takes the scan pictures in their default style, then the panel pictures, then the
 * skins, in that order, moving each picture into one list.
 */
#include "tools/pictures/PictureSet.h"

#include "image/Raster.h"
#include "tools/pictures/PictureParts.h"

DibImage Canvas(int width, int height, ColorRef fill) {
    DibImage image;
    image.Create(width, height, 24, 0);
    FillBox(image, 0, 0, width, height, fill);
    return image;
}

void AddSignature(DibImage& image, int id) {
    // The id times the multiplicative hashing constant 2654435761, folded by an xor-shift, gives a
    // bit pattern; an id of 0 yields no set bit and changes no pixel.
    std::uint32_t code = static_cast<std::uint32_t>(id) * 2654435761u;
    code ^= code >> 13;
    const int y = image.Height() - 1;
    for (int x = 0; x < image.Width(); ++x) {
        // Column x changes when bit x % 29 is set, so the pattern repeats every 29 columns.
        if (!((code >> (x % 29)) & 1)) continue;
        const ColorRef c = RasterGet(image, x, y);
        // Each channel moves 64 toward the middle of its range and stays within 0 to 255: 200
        // becomes 136, 30 becomes 94.
        const auto shift = [](int channel) { return channel > 127 ? channel - 64 : channel + 64; };
        RasterPut(image, x, y, Rgb(shift(RedOf(c)), shift(GreenOf(c)), shift(BlueOf(c))));
    }
}

DibImage LabelButton(const std::string& label, ColorRef text, ColorRef face, ColorRef border, const TypeFace& typeFace) {
    // Label at (4, 3): 4 pixels of margin at each side and 3 above and below, frame included.
    DibImage image = Canvas(LabelWidth(label) + 8, kLabelHeight + 6, face);
    FrameBox(image, 0, 0, image.Width(), image.Height(), border);
    DrawLabel(image, 4, 3, label, text, typeFace);
    return image;
}

void Recolour(DibImage& image, ColorRef (*recolour)(ColorRef)) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) RasterPut(image, x, y, recolour(RasterGet(image, x, y)));
}

std::vector<DrawnPicture> DrawPictureSet() {
    std::vector<DrawnPicture> set;
    // Default style: block face, no recolouring, signature seed 0.
    for (DrawnPicture& picture : ScanPictures()) set.push_back(std::move(picture));
    for (auto part : {PanelPictures, SkinPictures}) {
        for (DrawnPicture& picture : part()) set.push_back(std::move(picture));
    }
    return set;
}
