// Takes a picture pack from the practice table's screens as a user takes
// one from the game: each piece cut out of a screen at the corner where it
// shows, the table's own account of where it drew what standing in for the
// user's clicks. Nothing but the screens' pixels reaches the pack.
// Usage: capture --out DIR [--seed S] [--scenes N]
#include <cstdio>
#include <filesystem>
#include <string>

#include "pack/PackCapture.h"
#include "tools/ToolOptions.h"
#include "tools/capture/TableCapture.h"

int main(int argc, char** argv) {
    std::string out;
    std::uint32_t seed = 1;
    int scenes = 2000;
    if (!ToolOptions().Text("--out", out).Seed("--seed", seed).Number("--scenes", scenes).Parse(argc, argv) ||
        out.empty() || scenes < 0) {
        std::fprintf(stderr, "usage: capture --out DIR [--seed S] [--scenes N]\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    PackCapture capture;
    const int shown = CaptureFromTable(capture, seed, scenes);
    std::string message;
    if (!capture.Write(out, message)) {
        std::fprintf(stderr, "capture: %s\n", message.c_str());
        return 1;
    }
    std::printf("capture: %d screens gave pieces, pack in %s\n", shown, out.c_str());
    std::printf("capture: %s\n", capture.Summary(0).c_str());
    return capture.Missing().empty() ? 0 : 1;
}
