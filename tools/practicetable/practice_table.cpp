// Renders a screen of the practice table to a PNG file.
//   practice-table --list
//   practice-table --scene NAME --out FILE.png [--look NAME|DIR]
//   practice-table --random --seed S --out FILE.png [--look NAME|DIR]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"
#include "tools/LookOption.h"
#include "tools/PngFile.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: practice-table --list | --scene NAME --out FILE.png | --random --seed S --out FILE.png"
                 " [--look NAME|DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene, out, lookName;
    bool random = false, list = false;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--list")) {
            list = true;
        } else if (!std::strcmp(argv[i], "--random")) {
            random = true;
        } else if (!std::strcmp(argv[i], "--scene") && hasValue) {
            scene = argv[++i];
        } else if (!std::strcmp(argv[i], "--seed") && hasValue) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--look") && hasValue) {
            lookName = argv[++i];
        } else if (!std::strcmp(argv[i], "--out") && hasValue) {
            out = argv[++i];
        } else {
            return Usage();
        }
    }
    if (list) {
        for (const std::string& name : SceneNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (out.empty() || (scene.empty() && !random)) return Usage();
    const std::optional<GameView> view = random ? RandomScene(seed) : FindScene(scene);
    if (!view) {
        std::fprintf(stderr, "practice-table: no scene named '%s' (see --list)\n", scene.c_str());
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    std::string problems;
    if (!LoadLookOption(lookName, look, problems)) {
        std::fprintf(stderr, "practice-table: %s", problems.c_str());
        return 2;
    }
    const TableScreen screen = DrawTableScreen(*view, look ? *look : FirstLook());
    if (!SavePng(screen.image, out)) {
        std::fprintf(stderr, "practice-table: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("practice-table: %s, screen kind %d, state %s\n", out.c_str(), screen.truth.screenKind,
                screen.truth.state.c_str());
    return 0;
}
