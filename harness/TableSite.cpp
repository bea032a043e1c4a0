/*
 * Serves the practice table to a browser over HTTP. Answer sends each GET by path to the page, the
 * screen as PNG or, in drawn mode, its display list as JSON and the look's pictures. Other paths
 * give the screen version the page polls, take the version the page reports drawn, or take
 * presses, which go to the TableHost. Screen and drawing are cached by the session's screen
 * version, so repeated polls cost nothing until the table changes. Zoom changes and the first
 * press are appended to page.txt.
 */
#include "harness/TableSite.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>

#include "image/PngFile.h"

namespace {

// The page's frame; between the two the element that shows the table.
constexpr const char* kPageHead = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Bridge - Pogo Games</title>
<style>html, body { margin: 0; padding: 0; background: #000; overflow: hidden; }
)";
// Closes the script element opened at the end of either page body.
constexpr const char* kPageEnd = "</script></body></html>\n";

// Both pages send the primary button's presses and releases at the table's
// pixel, and ask for the screen's version with the browser's zoom; each
// shows a new version its own way.
constexpr const char* kPressScript = R"(const table = document.getElementById('table');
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
    if (version !== shown) await show(version);
  } catch (e) {}
  busy = false;
}
)";

// The table's pixels as an image, one image pixel per screen pixel.
constexpr const char* kImagePage = R"(img { display: block; image-rendering: pixelated; user-select: none; }</style></head>
<body><img id="table" src="/screen.png?v=-1" width="1000" height="800" draggable="false" alt="">
<script>
)";
// The next screen is decoded off-screen before it replaces the shown one, so the img never shows a
// half-loaded frame; polling runs every 100 ms.
constexpr const char* kImageScript = R"(async function show(version) {
  const next = new Image();
  next.src = '/screen.png?v=' + version;
  await next.decode();
  table.src = next.src;
  shown = version;
}
setInterval(poll, 100);
)";

// The drawn page: the table's strokes painted on a canvas in CSS pixels,
// the canvas keeping a pixel for each device pixel as a game drawn for
// scaled displays does (so at a device pixel ratio of 1.25 its backing store
// is 1250 x 1000), pictures scaled by the browser to a whole number of device
// pixels at a device pixel, text in the look's fonts at its scaled size and
// fan cards turned by the browser's own transform. Once a version is on the
// canvas the page says so; a new ratio (a zoom) paints it again.
constexpr const char* kCanvasPage = R"(canvas { display: block; user-select: none; width: 1000px; height: 800px; }</style></head>
<body><canvas id="table" width="1000" height="800"></canvas>
<script>
)";
// Ops are arrays led by a letter. 'f' fills l,t,r,b; 'r' draws a one-pixel outline inside l,t,r,b;
// 'p' draws a loaded picture; 'i' fills one-pixel-high runs given as x,y,width triples in one
// colour; 'x' draws text; 't' clips to a rectangle, applies a transform and paints its nested ops.
// device() snaps to a device pixel: at ratio 1.25, 10.3 becomes round(12.875)/1.25 = 10.4. The
// show function reports /drawn only after a frame has passed.
constexpr const char* kDrawnScript = R"(const ctx = table.getContext('2d');
const pictures = new Map();
let ratio = 1, drawnOps = null;
const device = v => Math.round(v * ratio) / ratio;
function fitRatio() {
  if (ratio === window.devicePixelRatio) return false;
  ratio = window.devicePixelRatio;
  table.width = Math.round(1000 * ratio);
  table.height = Math.round(800 * ratio);
  return true;
}
// Every picture and font the strokes use, loaded before any is drawn.
async function load(ops) {
  for (const op of ops) {
    if (op[0] === 'p' && !pictures.has(op[1])) {
      const image = new Image();
      image.src = '/picture/' + op[1] + '.png';
      await image.decode();
      pictures.set(op[1], image);
    } else if (op[0] === 'x') {
      await document.fonts.load(op[1], op[2]);
    } else if (op[0] === 't') {
      await load(op[3]);
    }
  }
}
function paint(ops) {
  for (const op of ops) {
    switch (op[0]) {
      case 'f': ctx.fillStyle = op[5]; ctx.fillRect(op[1], op[2], op[3] - op[1], op[4] - op[2]); break;
      case 'r': {
        const [l, t, r, b] = op.slice(1, 5);
        ctx.fillStyle = op[5];
        ctx.fillRect(l, t, r - l, 1); ctx.fillRect(l, b - 1, r - l, 1);
        ctx.fillRect(l, t, 1, b - t); ctx.fillRect(r - 1, t, 1, b - t);
        break;
      }
      case 'p': {
        const image = pictures.get(op[1]);
        ctx.drawImage(image, device(op[2]), device(op[3]), device(image.width), device(image.height));
        break;
      }
      case 'i':
        ctx.fillStyle = op[1];
        for (let k = 2; k < op.length; k += 3) ctx.fillRect(op[k], op[k + 1], op[k + 2], 1);
        break;
      case 'x':
        ctx.font = op[1]; ctx.fillStyle = op[3]; ctx.textBaseline = 'alphabetic';
        ctx.fillText(op[2], device(op[4]), device(op[5]));
        break;
      case 't': {
        const [l, t, r, b] = op[2];
        ctx.save();
        ctx.beginPath(); ctx.rect(l, t, r - l, b - t); ctx.clip();
        ctx.transform(...op[1]);
        paint(op[3]);
        ctx.restore();
        break;
      }
    }
  }
}
function paintAll(ops) {
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  paint(ops);
  drawnOps = ops;
}
async function show(version) {
  const drawing = await (await fetch('/drawing?v=' + version)).json();
  await load(drawing.ops);
  fitRatio();
  paintAll(drawing.ops);
  shown = drawing.version;
  await new Promise(requestAnimationFrame);
  await fetch('/drawn?v=' + shown);
}
setInterval(() => { if (fitRatio() && drawnOps) paintAll(drawnOps); poll(); }, 15);
)";

std::string PageText(bool drawn) {
    // The shared press script reads the element the page body defines, and it must come before the
    // mode script, which uses its `table` and supplies the `show` that poll calls.
    return std::string(kPageHead) + (drawn ? kCanvasPage : kImagePage) + kPressScript + (drawn ? kDrawnScript : kImageScript) +
           kPageEnd;
}


HttpResponse Refused(int status, const std::string& why) { return HttpResponse{status, "text/plain", why + "\n"}; }

// "a=1&b=2" as a map; false for a part without '='.
bool ParseQuery(const std::string& query, std::map<std::string, std::string>& fields) {
    // An empty query gives true with no fields. A later duplicate key overwrites the earlier one,
    // and the value keeps any further '=', so "a=b=c" maps a to "b=c". An empty part, as in
    // "a=1&&b=2", has no '=' and fails.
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

// True only when the whole text is one decimal number within [low, high]; an empty text fails, and
// from_chars does not accept a leading '+'.
bool ParseInt(const std::string& text, int low, int high, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

TableSite::TableSite(TableSession session, std::string out, bool drawn)
    : host_(std::move(session), out), out_(std::move(out)), drawn_(drawn) {
    // The PNG canvas is at the table's unscaled size, one pixel per table pixel, and page.txt is
    // emptied so that its log holds this run only.
    canvas_.Create(kTableWidth, kTableHeight, 24, 0);
    if (!out_.empty()) std::ofstream(std::filesystem::path(out_) / "page.txt", std::ios::trunc);
}

HttpResponse TableSite::Answer(const std::string& method, const std::string& target) {
    if (method != "GET") return Refused(405, "only GET");
    const std::size_t mark = target.find('?');
    const std::string path = target.substr(0, mark);
    const std::string query = mark == std::string::npos ? "" : target.substr(mark + 1);
    // The page is served only for a bare "/"; when the site is not drawn, the drawn-only paths
    // fall through to 404.
    if (path == "/" && query.empty()) return HttpResponse{200, "text/html; charset=utf-8", PageText(drawn_)};
    if (path == "/screen.png") return Screen();
    if (drawn_ && path == "/drawing") return Drawing();
    if (drawn_ && path == "/drawn") return Drawn(query);
    // Everything after "/picture/", nine characters, names the picture.
    if (drawn_ && path.rfind("/picture/", 0) == 0) return Picture(path.substr(9));
    if (path == "/version") return Version(query);
    if (path == "/press") return Press(query);
    return Refused(404, "no such page");
}

void TableSite::Tick(int gameTicks) { host_.Tick(gameTicks); }

HttpResponse TableSite::Screen() {
    TableSession& session = host_.Session();
    // pngVersion_ advances only after a successful encode, so a failed encode is tried again on
    // the next request rather than cached.
    if (pngVersion_ != session.ScreenVersion()) {
        session.Paint(canvas_);
        if (!EncodePng(canvas_, png_)) return Refused(500, "cannot encode the screen");
        pngVersion_ = session.ScreenVersion();
    }
    return HttpResponse{200, "image/png", std::string(png_.begin(), png_.end())};
}

HttpResponse TableSite::Version(const std::string& query) {
    std::map<std::string, std::string> fields;
    // Exactly one field, zoom, of at most 16 digits and dots. The text is compared as given, so
    // "1.1" and "1.10" are logged as two zooms.
    if (!ParseQuery(query, fields) || fields.size() != 1 || !fields.count("zoom") || fields["zoom"].size() > 16 ||
        fields["zoom"].find_first_not_of("0123456789.") != std::string::npos) {
        return Refused(400, "expected zoom=<number>");
    }
    if (fields["zoom"] != zoom_) {
        zoom_ = fields["zoom"];
        Log("zoom " + zoom_);
    }
    return HttpResponse{200, "text/plain", std::to_string(host_.Session().ScreenVersion())};
}

HttpResponse TableSite::Drawing() {
    TableSession& session = host_.Session();
    if (drawingVersion_ != session.ScreenVersion()) {
        drawingVersion_ = session.ScreenVersion();
        // The JSON is rebuilt only when the screen version has moved; its version field lets the
        // page report exactly which version it painted.
        drawing_ = "{\"version\":" + std::to_string(drawingVersion_) + ",\"ops\":" + session.DisplayListJson() + "}";
    }
    return HttpResponse{200, "application/json", drawing_};
}

HttpResponse TableSite::Drawn(const std::string& query) {
    std::map<std::string, std::string> fields;
    int version = 0;
    // A query holding one other key still has size 1; fields["v"] then inserts an empty text,
    // which ParseInt refuses.
    if (!ParseQuery(query, fields) || fields.size() != 1 || !ParseInt(fields["v"], 0, 1 << 30, version)) {
        return Refused(400, "expected v=<version>");
    }
    drawnVersion_ = version;
    return HttpResponse{200, "text/plain", "ok\n"};
}

// "<id>.png": one of the look's pictures.
HttpResponse TableSite::Picture(const std::string& name) {
    int id = 0;
    const std::size_t dot = name.find('.');
    // "12.png" gives id 12. The first dot splits the name, so "1.2.png" leaves ".2.png" and is
    // refused.
    if (dot == std::string::npos || name.substr(dot) != ".png" || !ParseInt(name.substr(0, dot), 0, 99999, id)) {
        return Refused(404, "no such picture");
    }
    const DibImage* picture = host_.Session().Look().Find(id);
    if (!picture) return Refused(404, "no such picture");
    std::vector<std::uint8_t> png;
    if (!EncodePng(*picture, png)) return Refused(500, "cannot encode the picture");
    return HttpResponse{200, "image/png", std::string(png.begin(), png.end())};
}

HttpResponse TableSite::Press(const std::string& query) {
    std::map<std::string, std::string> fields;
    int x = 0, y = 0;
    // Exactly the three fields b, x and y, with x and y inside the table.
    if (!ParseQuery(query, fields) || fields.size() != 3 || (fields["b"] != "down" && fields["b"] != "up") ||
        !ParseInt(fields["x"], 0, kTableWidth - 1, x) || !ParseInt(fields["y"], 0, kTableHeight - 1, y)) {
        return Refused(400, "expected b=down|up&x=<0..999>&y=<0..799>");
    }
    // The table acts on presses; releases end them.
    if (fields["b"] == "up") return HttpResponse{200, "text/plain", "ok\n"};
    // Only the first press is logged, which lets the drivers order zooms against presses.
    if (!pressed_) Log("press");
    pressed_ = true;
    host_.Press(Point{x, y});
    return HttpResponse{200, "text/plain", "ok\n"};
}

void TableSite::Log(const std::string& line) {
    if (out_.empty()) return;
    // page.txt is reopened for appending and closed for each line.
    std::ofstream(std::filesystem::path(out_) / "page.txt", std::ios::app) << line << '\n';
}
