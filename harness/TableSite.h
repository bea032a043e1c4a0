#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness/LoopbackHttp.h"
#include "harness/TableHost.h"
#include "image/DibImage.h"
#include "sim/TableSession.h"

// The practice table as a web site: the page, which shows the current screen
// at one image pixel per screen pixel and sends the mouse presses back; the
// screen as PNG; its version, which the page asks for ten times a second
// with the browser's zoom; and the presses. Besides the records of the other
// hosts, page.txt in the --out folder logs each zoom the page reports
// ("zoom 1.1") and the first press ("press").
class TableSite {
public:
    // `drawn`: the page paints the table's strokes itself (see DisplayList)
    // and reports each version it has drawn.
    TableSite(TableSession session, std::string out, bool drawn = false);

    // The answer to a request; anything the site does not know is refused.
    HttpResponse Answer(const std::string& method, const std::string& target);
    // The game moves on one tick of the table (several play faster).
    void Tick(int gameTicks);

    const TableSession& Session() const { return host_.Session(); }
    TableSession& Session() { return host_.Session(); }
    // The last version the drawn page said is on its canvas, or -1.
    int DrawnVersion() const { return drawnVersion_; }

private:
    HttpResponse Screen();
    HttpResponse Version(const std::string& query);
    HttpResponse Press(const std::string& query);
    HttpResponse Drawing();
    HttpResponse Drawn(const std::string& query);
    HttpResponse Picture(const std::string& name);
    void Log(const std::string& line);

    TableHost host_;
    std::string out_;
    DibImage canvas_;
    std::vector<std::uint8_t> png_;
    int pngVersion_ = -1;
    std::string zoom_;
    bool pressed_ = false;
    bool drawn_;
    std::string drawing_;
    int drawingVersion_ = -1;
    int drawnVersion_ = -1;
};
