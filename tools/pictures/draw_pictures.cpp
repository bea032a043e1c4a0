// Writes the picture set to res/pictures/<id>.bmp and the icons to
// res/icons/<id>.ico (or under the folder given in place of res).
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/pictures/IconPictures.h"
#include "tools/pictures/PictureSet.h"

namespace {

// Builds the whole icon file in memory and writes it in one go; the stream state reports a failure
// to open or to write.
bool WriteIcon(const std::string& path, const DrawnIcon& icon) {
    const std::vector<std::uint8_t> bytes = IconFileOf(icon);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // The first argument replaces res as the output folder.
    const std::string folder = argc > 1 ? argv[1] : "res";
    int failures = 0;
    // A failed file is reported and counted, and the loop goes on with the rest.
    for (DrawnPicture& picture : DrawPictureSet()) {
        const std::string path = folder + "/pictures/" + std::to_string(picture.id) + ".bmp";
        if (!picture.image.SaveToFile(path.c_str(), DibImage::kTypeBmp)) {
            std::fprintf(stderr, "draw-pictures: cannot write %s: %s\n", path.c_str(),
                         picture.image.LastError().c_str());
            ++failures;
        }
    }
    // Icons are written as the bytes IconFileOf builds rather than through SaveToFile.
    for (const DrawnIcon& icon : DrawIcons()) {
        const std::string path = folder + "/icons/" + std::to_string(icon.id) + ".ico";
        if (!WriteIcon(path, icon)) {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    std::printf("draw-pictures: wrote %s\n", failures ? "with errors" : "every picture and icon");
    // Exit status 1 when any file failed, 0 otherwise.
    return failures ? 1 : 0;
}
