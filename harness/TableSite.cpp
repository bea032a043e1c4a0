#include "harness/TableSite.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>

#include "image/PngFile.h"

namespace {

constexpr const char* kPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Bridge - Pogo Games</title>
<style>html, body { margin: 0; padding: 0; background: #000; overflow: hidden; }
img { display: block; image-rendering: pixelated; user-select: none; }</style></head>
<body><img id="table" src="/screen.png?v=-1" width="1000" height="800" draggable="false" alt="">
<script>
const table = document.getElementById('table');
let shown = -1, busy = false;
function press(e, kind) {
  e.preventDefault();
  if (e.button !== 0) return;
  fetch('/press?b=' + kind + '&x=' + Math.floor(e.offsetX) + '&y=' + Math.floor(e.offsetY));
}
table.addEventListener('mousedown', e => press(e, 'down'));
table.addEventListener('mouseup', e => press(e, 'up'));
table.addEventListener('contextmenu', e => e.preventDefault());
async function poll() {
  if (busy) return;
  busy = true;
  try {
    const answer = await fetch('/version?zoom=' + window.devicePixelRatio);
    const version = parseInt(await answer.text());
    if (version !== shown) {
      const next = new Image();
      next.src = '/screen.png?v=' + version;
      await next.decode();
      table.src = next.src;
      shown = version;
    }
  } catch (e) {}
  busy = false;
}
setInterval(poll, 100);
</script></body></html>
)";

HttpResponse Refused(int status, const std::string& why) { return HttpResponse{status, "text/plain", why + "\n"}; }

// "a=1&b=2" as a map; false for a part without '='.
bool ParseQuery(const std::string& query, std::map<std::string, std::string>& fields) {
    std::size_t start = 0;
    while (start < query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string part = query.substr(start, end - start);
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos) return false;
        fields[part.substr(0, equals)] = part.substr(equals + 1);
        start = end + 1;
    }
    return true;
}

bool ParseInt(const std::string& text, int low, int high, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

TableSite::TableSite(TableSession session, std::string out) : host_(std::move(session), out), out_(std::move(out)) {
    canvas_.Create(kTableWidth, kTableHeight, 24, 0);
    if (!out_.empty()) std::ofstream(std::filesystem::path(out_) / "page.txt", std::ios::trunc);
}

HttpResponse TableSite::Answer(const std::string& method, const std::string& target) {
    if (method != "GET") return Refused(405, "only GET");
    const std::size_t mark = target.find('?');
    const std::string path = target.substr(0, mark);
    const std::string query = mark == std::string::npos ? "" : target.substr(mark + 1);
    if (path == "/" && query.empty()) return HttpResponse{200, "text/html; charset=utf-8", kPage};
    if (path == "/screen.png") return Screen();
    if (path == "/version") return Version(query);
    if (path == "/press") return Press(query);
    return Refused(404, "no such page");
}

void TableSite::Tick(int gameTicks) { host_.Tick(gameTicks); }

HttpResponse TableSite::Screen() {
    TableSession& session = host_.Session();
    if (pngVersion_ != session.Game().Version()) {
        session.Paint(canvas_);
        if (!EncodePng(canvas_, png_)) return Refused(500, "cannot encode the screen");
        pngVersion_ = session.Game().Version();
    }
    return HttpResponse{200, "image/png", std::string(png_.begin(), png_.end())};
}

HttpResponse TableSite::Version(const std::string& query) {
    std::map<std::string, std::string> fields;
    if (!ParseQuery(query, fields) || fields.size() != 1 || !fields.count("zoom") || fields["zoom"].size() > 16 ||
        fields["zoom"].find_first_not_of("0123456789.") != std::string::npos) {
        return Refused(400, "expected zoom=<number>");
    }
    if (fields["zoom"] != zoom_) {
        zoom_ = fields["zoom"];
        Log("zoom " + zoom_);
    }
    return HttpResponse{200, "text/plain", std::to_string(host_.Session().Game().Version())};
}

HttpResponse TableSite::Press(const std::string& query) {
    std::map<std::string, std::string> fields;
    int x = 0, y = 0;
    if (!ParseQuery(query, fields) || fields.size() != 3 || (fields["b"] != "down" && fields["b"] != "up") ||
        !ParseInt(fields["x"], 0, kTableWidth - 1, x) || !ParseInt(fields["y"], 0, kTableHeight - 1, y)) {
        return Refused(400, "expected b=down|up&x=<0..999>&y=<0..799>");
    }
    // The table acts on presses; releases end them.
    if (fields["b"] == "up") return HttpResponse{200, "text/plain", "ok\n"};
    if (!pressed_) Log("press");
    pressed_ = true;
    host_.Press(Point{x, y});
    return HttpResponse{200, "text/plain", "ok\n"};
}

void TableSite::Log(const std::string& line) {
    if (out_.empty()) return;
    std::ofstream(std::filesystem::path(out_) / "page.txt", std::ios::app) << line << '\n';
}
