/*
 * Draws each icon at 32 and 16 pixels from one function that scales its shapes by size / 16, so
 * both sizes share one layout. IconFileOf packs a DrawnIcon's sizes into .ico bytes, with
 * kIconClear as the colour the mask leaves out.
 */
#include "tools/pictures/IconPictures.h"

#include "tools/pictures/IconFile.h"
#include "tools/pictures/PictureParts.h"

namespace {

DibImage ProgramIcon(int size) {
    DibImage image = Canvas(size, size, kIconClear);
    FillDisc(image, size / 2, size / 2, size / 2 - 1, Rgb(20, 100, 50));
    // 32 pixels give a scale of 2, 16 give 1.
    const int scale = size / 16;
    DrawSuit(image, size / 2 - 4 * scale, size / 2 - 4 * scale, 'S', scale, kWhite);
    return image;
}

DibImage SpeakerIcon(int size) {
    DibImage image = Canvas(size, size, kIconClear);
    const int s = size / 16;
    FillBox(image, 2 * s, 6 * s, 6 * s, 10 * s, kBlack);
    // Each step draws one vertical line a column further right and taller, fanning the cone out
    // from the box's right edge.
    for (int i = 0; i < 5 * s; ++i) DrawLine(image, 6 * s + i, 6 * s - i / 1, 6 * s + i, 10 * s + i / 1, kBlack);
    DrawLine(image, 13 * s, 4 * s, 13 * s, 12 * s, Rgb(0, 0, 200));
    return image;
}

DibImage FolderIcon(int size) {
    DibImage image = Canvas(size, size, kIconClear);
    const int s = size / 16;
    FillBox(image, 1 * s, 3 * s, 7 * s, 5 * s, Rgb(200, 150, 30));
    FillBox(image, 1 * s, 5 * s, 15 * s, 13 * s, Rgb(240, 200, 60));
    FrameBox(image, 1 * s, 5 * s, 15 * s, 13 * s, Rgb(150, 100, 20));
    return image;
}

// The 32-pixel image comes first in sizes, and so first in the icon file.
DrawnIcon Icon(int id, DibImage (*draw)(int)) { return DrawnIcon{id, {draw(32), draw(16)}}; }

}  // namespace

std::vector<DrawnIcon> DrawIcons() {
    std::vector<DrawnIcon> icons;
    icons.push_back(Icon(128, ProgramIcon));
    icons.push_back(Icon(133, SpeakerIcon));
    icons.push_back(Icon(134, FolderIcon));
    return icons;
}

std::vector<std::uint8_t> IconFileOf(const DrawnIcon& icon) { return IconFileBytes(icon.sizes, kIconClear); }
