// The maker's news file as the program downloads it, served on the loopback
// address for the end-to-end runs: one entry, valid for the whole run.
//   news-server --port-file FILE [--text "..."]
// Answers /tickertext/ticker.txt until it is stopped.
#include <cstdio>
#include <string>

#include "harness/LoopbackHttp.h"
#include "harness/ToolOptions.h"

namespace {

constexpr const char* kNewsPath = "/tickertext/ticker.txt";
constexpr const char* kDefaultText = "Bridge Vesper news: the practice table is open, and AutoPlay deals you in";

// Five lines: shown from, shown until, how long, the room, the text.
std::string NewsFile(const std::string& text) {
    return "1/1/2020 12:00 AM\r\n12/31/2099 11:59 PM\r\n36000\r\nBRIDGE\r\n" + text + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string portFile, text = kDefaultText;
    if (!ToolOptions().Text("--port-file", portFile).Text("--text", text).Parse(argc, argv) || portFile.empty()) {
        std::fprintf(stderr, "usage: news-server --port-file FILE [--text \"...\"]\n");
        return 2;
    }
    LoopbackHttp http;
    std::string error;
    if (!http.Listen(0, error)) {
        std::fprintf(stderr, "news-server: %s\n", error.c_str());
        return 1;
    }
    if (!WritePortFile(portFile, http.Port())) {
        std::fprintf(stderr, "news-server: cannot write %s\n", portFile.c_str());
        return 1;
    }
    std::printf("news-server: serving http://127.0.0.1:%d%s\n", http.Port(), kNewsPath);
    std::fflush(stdout);
    const std::string body = NewsFile(text);
    const auto answer = [&body](const std::string& method, const std::string& target) {
        if (method != "GET" || target != kNewsPath) return HttpResponse{404, "text/plain", "not found\n"};
        return HttpResponse{200, "text/plain", body};
    };
    for (;;) http.Serve(1000, answer);
}
