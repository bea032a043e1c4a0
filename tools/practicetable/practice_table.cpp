// Renders a screen of the practice table to a PNG file, or serves the table
// as a web page on the loopback address, the game running in real time.
//   practice-table --list
//   practice-table --scene NAME --out FILE.png [--look NAME|DIR] [--scale R]
//   practice-table --random --seed S --out FILE.png [--look NAME|DIR]
//   practice-table --serve [--port P] [--seed S] [--layout-b] [--speed K] [--out DIR] [--look NAME|DIR]
//   practice-table --fonts --look NAME|DIR: the font families the look's page draws in, one a line
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "harness/LookOption.h"
#include "harness/LoopbackHttp.h"
#include "harness/TableSite.h"
#include "harness/ToolOptions.h"
#include "image/PngFile.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"
#include "sim/TableSession.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: practice-table --list | --scene NAME --out FILE.png | --random --seed S --out FILE.png"
                 " [--look NAME|DIR] [--scale R]\n"
                 "       practice-table --serve [--drawn] [--port P] [--port-file FILE] [--seed S] [--layout-b] [--speed K]"
                 " [--out DIR] [--look NAME|DIR]\n"
                 "       practice-table --fonts --look NAME|DIR\n");
    return 2;
}

struct ServeOptions {
    unsigned seed = 1;
    bool layoutB = false, drawn = false;
    int port = 0, speed = 1;
    std::string out, portFile;
};


// The page's game moves on every table tick of wall time; requests are
// answered in between.
int Serve(const ServeOptions& options, std::shared_ptr<const TableLook> look) {
    TableSite site(TableSession(options.seed, options.layoutB, false, std::move(look)), options.out, options.drawn);
    LoopbackHttp http;
    std::string error;
    if (!http.Listen(options.port, error)) {
        std::fprintf(stderr, "practice-table: %s\n", error.c_str());
        return 1;
    }
    if (!options.portFile.empty() && !WritePortFile(options.portFile, http.Port())) {
        std::fprintf(stderr, "practice-table: cannot write %s\n", options.portFile.c_str());
        return 1;
    }
    std::printf("practice-table: serving http://127.0.0.1:%d/\n", http.Port());
    std::fflush(stdout);
    using Clock = std::chrono::steady_clock;
    const auto tick = std::chrono::milliseconds(TableSession::kTick);
    auto next = Clock::now() + tick;
    const auto answer = [&site](const std::string& method, const std::string& target) { return site.Answer(method, target); };
    for (;;) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        http.Serve(static_cast<int>(std::max<long long>(wait, 0)), answer);
        if (Clock::now() < next) continue;
        site.Tick(options.speed);
        next += tick;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene, out, lookName;
    bool random = false, list = false, serve = false, fonts = false;
    unsigned seed = 1;
    int scalePercent = 100;
    ServeOptions served;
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
        } else if (!std::strcmp(argv[i], "--fonts")) {
            fonts = true;
        } else if (!std::strcmp(argv[i], "--serve")) {
            serve = true;
        } else if (!std::strcmp(argv[i], "--drawn")) {
            served.drawn = true;
        } else if (!std::strcmp(argv[i], "--layout-b")) {
            served.layoutB = true;
        } else if (!std::strcmp(argv[i], "--port") && hasValue) {
            served.port = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--port-file") && hasValue) {
            served.portFile = argv[++i];
        } else if (!std::strcmp(argv[i], "--speed") && hasValue) {
            served.speed = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--look") && hasValue) {
            lookName = argv[++i];
        } else if (!std::strcmp(argv[i], "--scale") && hasValue) {
            if (!ParseScale(argv[++i], scalePercent)) return Usage();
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
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("practice-table", lookName, look)) return 2;
    if (fonts) {
        std::set<std::string> families;
        for (const std::optional<LookFont>& font : look ? look->fonts : FirstLook().fonts) {
            if (font) families.insert(font->family);
        }
        for (const std::string& family : families) std::printf("%s\n", family.c_str());
        return 0;
    }
    if (serve) {
        if (served.port < 0 || served.port > 65535 || served.speed < 1) return Usage();
        served.seed = seed;
        served.out = out;
        return Serve(served, look);
    }
    if (out.empty() || (scene.empty() && !random)) return Usage();
    const std::optional<GameView> view = random ? RandomScene(seed) : FindScene(scene);
    if (!view) {
        std::fprintf(stderr, "practice-table: no scene named '%s' (see --list)\n", scene.c_str());
        return 2;
    }
    const TableScreen screen = DrawTableScreen(*view, look ? *look : FirstLook());
    // As the table's window draws it at the display scale.
    TableSession session(seed, false, false, look);
    session.SetScale(scalePercent);
    session.ShowScene(*view);
    DibImage shown;
    shown.Create(kTableWidth * scalePercent / 100, kTableHeight * scalePercent / 100, 24, 0);
    session.Paint(shown);
    if (!SavePng(shown, out)) {
        std::fprintf(stderr, "practice-table: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("practice-table: %s, screen kind %d, state %s\n", out.c_str(), static_cast<int>(screen.truth.screenKind),
                screen.truth.state.c_str());
    return 0;
}
