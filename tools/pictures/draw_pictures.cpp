// Writes the picture set to res/pictures/<id>.bmp (or to the folder given).
#include <cstdio>
#include <string>

#include "tools/pictures/PictureSet.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "res/pictures";
    int failures = 0;
    for (DrawnPicture& picture : DrawPictureSet()) {
        const std::string path = folder + "/" + std::to_string(picture.id) + ".bmp";
        if (!picture.image.SaveToFile(path.c_str(), DibImage::kTypeBmp)) {
            std::fprintf(stderr, "draw-pictures: cannot write %s: %s\n", path.c_str(),
                         picture.image.LastError().c_str());
            ++failures;
        }
    }
    std::printf("draw-pictures: wrote %s\n", failures ? "with errors" : "every picture");
    return failures ? 1 : 0;
}
