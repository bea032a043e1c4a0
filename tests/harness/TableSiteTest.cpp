#include "harness/TableSite.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "harness/LoopbackHttp.h"
#include "image/Raster.h"
#include "image/PngFile.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace {

TableSite Site(const TempDir& dir) { return TableSite(TableSession(1, false, false), dir.Path().string()); }

// The screen the page shows is the table's own pixels, whole and unscaled.
TEST(TableSiteTest, TheScreenServedIsTheTablesPixels) {
    TempDir dir;
    TableSite site = Site(dir);
    EXPECT_EQ(site.Answer("GET", "/").type, "text/html; charset=utf-8");
    const HttpResponse screen = site.Answer("GET", "/screen.png?v=3");
    EXPECT_EQ(screen.type, "image/png");
    DibImage shown;
    ASSERT_TRUE(DecodePng(screen.body.data(), screen.body.size(), shown));
    TableSession table(1, false, false);
    DibImage painted;
    painted.Create(kTableWidth, kTableHeight, 24, 0);
    table.Paint(painted);
    ASSERT_EQ(shown.Width(), painted.Width());
    ASSERT_EQ(shown.Height(), painted.Height());
    EXPECT_EQ(std::memcmp(shown.Block(), painted.Block(), shown.BlockSize()), 0);
}

// The lobby's Play button is at the anchor: a press there starts the game,
// is logged as the other hosts log it, and moves the screen's version on.
TEST(TableSiteTest, APressPlaysAndIsRecorded) {
    TempDir dir;
    TableSite site = Site(dir);
    const std::string before = site.Answer("GET", "/version?zoom=1.25").body;
    EXPECT_EQ(site.Answer("GET", "/press?b=down&x=500&y=300").status, 200);
    EXPECT_EQ(site.Answer("GET", "/press?b=up&x=500&y=300").status, 200);
    EXPECT_NE(site.Answer("GET", "/version?zoom=1").body, before);
    EXPECT_EQ(FileText(dir.File("clicks.txt")), "500 300 14 0 1 1 0 -\n");
    EXPECT_EQ(FileText(dir.File("page.txt")), "zoom 1.25\npress\nzoom 1\n");
    EXPECT_NE(FileText(dir.File("truth.txt")).find("clicks 1\n"), std::string::npos);
}

TEST(TableSiteTest, AnythingElseIsRefused) {
    TempDir dir;
    TableSite site = Site(dir);
    const struct {
        const char* method;
        const char* target;
        int status;
    } cases[] = {
        {"POST", "/press?b=down&x=1&y=1", 405}, {"GET", "/admin", 404},       {"GET", "/?x=1", 404},
        {"GET", "/press?b=down&x=1000&y=1", 400}, {"GET", "/press?b=down&x=-1&y=1", 400},
        {"GET", "/press?b=hold&x=1&y=1", 400},  {"GET", "/press?b=down&x=1", 400}, {"GET", "/press?b=down&x=1&y=1&z=2", 400},
        {"GET", "/version?zoom=1e9", 400},      {"GET", "/version", 400},      {"GET", "/version?zoom=1&x=2", 400},
        {"GET", "/drawing", 404},               {"GET", "/picture/998.png", 404},  // a drawn page's only
    };
    for (const auto& c : cases) EXPECT_EQ(site.Answer(c.method, c.target).status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(FileText(dir.File("clicks.txt")), "");
}

// The drawn page gets the table's strokes for the screen's version, the
// look's pictures, and says which version it has drawn.
TEST(TableSiteTest, TheDrawnPageGetsTheStrokesAndThePictures) {
    TempDir dir;
    TableSite site(TableSession(1, false, false), dir.Path().string(), true);
    const std::string version = site.Answer("GET", "/version?zoom=1").body;
    const HttpResponse drawing = site.Answer("GET", "/drawing?v=" + version);
    EXPECT_EQ(drawing.type, "application/json");
    EXPECT_EQ(drawing.body.rfind("{\"version\":" + version + ",\"ops\":[[", 0), 0u) << drawing.body.substr(0, 40);
    const HttpResponse picture = site.Answer("GET", "/picture/998.png");
    DibImage shown;
    ASSERT_TRUE(DecodePng(picture.body.data(), picture.body.size(), shown));
    const DibImage& drawn = FirstLook().Picture(998);
    ASSERT_EQ(shown.Width(), drawn.Width());
    ASSERT_EQ(shown.Height(), drawn.Height());
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) EXPECT_EQ(RasterGet(shown, x, y), RasterGet(drawn, x, y));
    for (const char* bad : {"/picture/5.png", "/picture/998.bmp", "/picture/../x.png", "/picture/-1.png"}) {
        EXPECT_EQ(site.Answer("GET", bad).status, 404) << bad;
    }
    EXPECT_EQ(site.DrawnVersion(), -1);
    EXPECT_EQ(site.Answer("GET", "/drawn?v=x").status, 400);
    EXPECT_EQ(site.Answer("GET", "/drawn?v=" + version).status, 200);
    EXPECT_EQ(site.DrawnVersion(), std::stoi(version));
    // A scene shown in place of the game is a new version.
    site.Session().ShowScene(PracticeGame(2).View());
    EXPECT_NE(site.Answer("GET", "/version?zoom=1").body, version);
}

int ConnectTo(const LoopbackHttp& http) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(http.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return s;
}

// Everything the server sent before it closed, or "open" while it holds on.
std::string Answer(int s) {
    timeval wait{0, 1000};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = recv(s, buffer, sizeof buffer, 0);
        if (n > 0) answer.append(buffer, static_cast<std::size_t>(n));
        if (n == 0) return answer;
        if (n < 0) return "open";
    }
}

void Nothing(int) {}

// A client that sends nothing, one that trickles its head a byte at a time
// and one whose server is interrupted by signals, beside a normal one: the
// normal and the interrupted are answered at once, the other two dropped at
// the head's deadline, and no call holds up the game.
TEST(TableSiteTest, NoClientStallsTheServer) {
    LoopbackHttp http(500);
    std::string error;
    ASSERT_TRUE(http.Listen(0, error)) << error;
    const std::string request = "GET /hello HTTP/1.1\r\nHost: x\r\n\r\n";
    const int silent = ConnectTo(http), trickling = ConnectTo(http), normal = ConnectTo(http),
              interrupted = ConnectTo(http);
    send(normal, request.data(), request.size(), MSG_NOSIGNAL);
    send(interrupted, request.data(), 10, MSG_NOSIGNAL);
    // Signals every millisecond, with no restart of what they cut short.
    struct sigaction action{};
    action.sa_handler = Nothing;
    sigaction(SIGALRM, &action, nullptr);
    itimerval every{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every, nullptr);
    const auto start = std::chrono::steady_clock::now();
    long longestCall = 0;
    for (int tick = 0; tick < 40; ++tick) {
        if (tick < 35) send(trickling, request.data() + tick % 5, 1, MSG_NOSIGNAL);
        if (tick == 2) send(interrupted, request.data() + 10, request.size() - 10, MSG_NOSIGNAL);
        const auto before = std::chrono::steady_clock::now();
        http.Serve(20, [](const std::string&, const std::string&) { return HttpResponse{200, "text/plain", "hi\n"}; });
        longestCall = std::max<long>(
            longestCall, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count());
        if (tick == 5) {
            EXPECT_EQ(Answer(normal).substr(0, 15), "HTTP/1.1 200 OK");
            EXPECT_EQ(Answer(interrupted).substr(0, 15), "HTTP/1.1 200 OK");
            EXPECT_EQ(Answer(silent), "open");
            EXPECT_EQ(Answer(trickling), "open");
        }
    }
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    signal(SIGALRM, SIG_DFL);
    EXPECT_EQ(Answer(silent), "");  // closed unanswered
    EXPECT_EQ(Answer(trickling), "");
    // Waiting on a client would hold a call for its whole deadline or longer.
    EXPECT_LT(longestCall, 500);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    for (int s : {silent, trickling, normal, interrupted}) close(s);
}

TEST(TableSiteTest, TheServerListensOnLoopbackAndAnswersOneRequestPerConnection) {
    LoopbackHttp http;
    std::string error;
    ASSERT_TRUE(http.Listen(0, error)) << error;
    const struct {
        std::string request;
        std::string statusLine;
    } cases[] = {
        {"GET /hello HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200 OK"},
        {"garbage\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /x HTTP/1.1\r\nX: " + std::string(9000, 'a') + "\r\n\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& c : cases) {
        const int s = ConnectTo(http);
        send(s, c.request.data(), c.request.size(), MSG_NOSIGNAL);
        std::string seenTarget;
        http.Serve(1000, [&](const std::string&, const std::string& target) {
            seenTarget = target;
            return HttpResponse{200, "text/plain", "hi\n"};
        });
        char buffer[4096];
        std::string answer;
        for (ssize_t n; (n = recv(s, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
        close(s);
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), c.statusLine) << c.request.substr(0, 20);
        if (c.statusLine.find("200") != std::string::npos) {
            EXPECT_EQ(seenTarget, "/hello");
            EXPECT_NE(answer.find("Connection: close\r\n"), std::string::npos);
            EXPECT_EQ(answer.substr(answer.size() - 3), "hi\n");
        }
    }
}

}  // namespace
