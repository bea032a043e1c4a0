#include "pack/CaptureSession.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "image/Raster.h"
#include "recog/TemplateMatch.h"
#include "recog/PictureCuts.h"
#include "screen/DialogCorner.h"
#include "res/PictureTable.h"
#include "recog/ShapeMatch.h"
#include "res/PictureIds.h"
#include "screen/PageScale.h"

namespace {

// A frame of one colour shows no piece: the game's background where an
// element is not drawn now.
bool Plain(const DibImage& screen, Point corner, int width, int height) {
    constexpr int kNoise = 8;  // per channel
    const ColorRef first = RasterGet(screen, corner.x, corner.y);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ChannelDistance(RasterGet(screen, corner.x + x, corner.y + y), first) > kNoise) return false;
        }
    }
    return true;
}

bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool Overlap(const Rect& a, const Rect& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }

bool OverlapsAny(const Rect& a, const std::vector<Rect>& others) {
    return std::any_of(others.begin(), others.end(), [&](const Rect& b) { return Overlap(a, b); });
}

// The page pixels after which the screen's pixel grid repeats: 2 at 150 %,
// 4 at 125 %, 1 at 100 %.
int RoundingPeriod(int percent) { return 100 / std::gcd(percent, 100); }

// Where page offset `to` lands, where offset `from` lands at `located`, the
// origin standing at page position `phase` modulo the period. The game
// rounds page positions on the page, all of them positive: the origin is
// put far enough in that every offset lands on one.
int Along(const PageScale& s, int located, int from, int to, int phase) {
    constexpr int kInside = 2000;  // a multiple of every period
    return located + s(kInside + phase + to) - s(kInside + phase + from);
}

}  // namespace

CaptureSession::CaptureSession() { StartAtFirstMissing(); }

void CaptureSession::StartAtFirstMissing() {
    current_.reset();
    if (!proposals_.empty()) {
        SelectProposal(0);
        return;
    }
    const std::vector<std::size_t> missing = capture_.Missing();
    if (!missing.empty()) current_ = missing.front();
}

void CaptureSession::Resume(const PicturePack& pack) {
    capture_ = PackCapture(pack.scalePercent);
    capture_.Keep(pack);
    // Frames of pieces the pack holds go.
    Locate();
    Propose();
    StartAtFirstMissing();
}

void CaptureSession::SetScreen(DibImage screen, int scalePercent, DibImage again) {
    screen_ = std::move(screen);
    again_ = std::move(again);
    const bool newScale = scalePercent != capture_.ScalePercent();
    if (newScale) capture_ = PackCapture(scalePercent);
    if (newScale || (lastGame_ && (lastGame_->width != screen_.Width() || lastGame_->height != screen_.Height()))) {
        phases_.clear();
    }
    shifts_.clear();
    moved_.clear();
    dropped_.clear();
    namedDigits_.clear();
    Locate();
    Propose();
    // A picture with frames shows the first of them enlarged.
    if (newScale || !proposals_.empty()) StartAtFirstMissing();
}

void CaptureSession::Locate() {
    origins_.clear();
    anchorsShown_.clear();
    Point corner;
    if (FindDialogCorner(screen_, screen_.Width(), screen_.Height(), corner)) {
        origins_[PiecePlace::Origin::kDialog] = Located{corner, Point{0, 0}};
    }
    if (const auto anchor = AnchorFromTakenPiece()) origins_[PiecePlace::Origin::kAnchor] = *anchor;
    FindAnchorByShape();
    RememberTheGame();
}

void CaptureSession::RememberTheGame() {
    if (origins_.count(PiecePlace::Origin::kAnchor)) {
        lastGame_ = GameSeen{Placed(PiecePlace::Origin::kAnchor, Point{0, 0}), screen_.Width(), screen_.Height()};
    }
}

// Which missing anchor the picture shows, by the shape of our picture of
// it: the game drawn in its own colours keeps most of our shapes. Where the
// picture is located, or the game stands where it stood on the last
// picture located (the window kept its size), the anchors that fit at the
// anchor's place; else the one that fits closely anywhere, where the
// search is allowed.
void CaptureSession::FindAnchorByShape() {
    constexpr PiecePlace::Origin kAnchor = PiecePlace::Origin::kAnchor;
    if (origins_.count(kAnchor)) {
        anchorsShown_ = AnchorsFitting();
        return;
    }
    if (lastGame_ && lastGame_->width == screen_.Width() && lastGame_->height == screen_.Height()) {
        origins_[kAnchor] = Located{lastGame_->anchor, Point{0, 0}};
        anchorsShown_ = AnchorsFitting();
        if (!anchorsShown_.empty()) return;
        origins_.erase(kAnchor);
    }
    if (findShapes_) FindAnchorAnywhere();
}

std::vector<PictureShape> CaptureSession::OurShapes(int id) const {
    DibImage picture;
    if (!LoadEmbeddedPicture(id, picture)) return {};
    const PageScale s(capture_.ScalePercent());
    if (s.Percent() == 100) return {PictureShape(picture)};
    const int width = s(picture.Width()), height = s(picture.Height());
    return {PictureShape(RasterScaled(picture, width, height)), PictureShape(RasterSmoothScaled(picture, width, height))};
}

namespace {

// The share of its edges the screen tells otherwise where the drawing of
// the shapes that fits best stands there.
std::optional<double> LeastOff(const std::vector<PictureShape>& shapes, const ScreenEdges& edges, Point corner) {
    std::optional<double> least;
    for (const PictureShape& shape : shapes) {
        const std::optional<double> off = shape.EdgesOffAt(edges, corner);
        if (off && (!least || *off < *least)) least = off;
    }
    return least;
}

}  // namespace

// The screens' anchors stand at one place and look much alike there: every
// missing one whose shape roughly fits, best first, for the user to tell
// which it is; none where a taken anchor shows.
std::vector<std::size_t> CaptureSession::AnchorsFitting() const {
    constexpr double kMostOff = 0.4;  // of the shape's edges; the game's own drawing differs from ours
    const auto placed = [&](const PiecePlace& place) { return Placed(PiecePlace::Origin::kAnchor, place.offset); };
    std::vector<std::pair<const PiecePlace*, std::vector<PictureShape>>> missing;
    const Point anchor = Placed(PiecePlace::Origin::kAnchor, Point{0, 0});
    Rect around{anchor.x, anchor.y, anchor.x, anchor.y};
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        if (!place.anchor || !index) continue;
        if (capture_.Taken(*index)) {
            if (capture_.SameAsTaken(*index, screen_, placed(place))) return {};
            continue;
        }
        std::vector<PictureShape> shapes = OurShapes(place.id);
        if (shapes.empty()) continue;
        const Point corner = placed(place);
        around = Rect{std::min(around.left, corner.x), std::min(around.top, corner.y),
                      std::max(around.right, corner.x + shapes[0].Width()), std::max(around.bottom, corner.y + shapes[0].Height())};
        missing.emplace_back(&place, std::move(shapes));
    }
    // Only the anchors' area is worked out: this runs on every picture while learning.
    const Rect area{std::max(0, around.left), std::max(0, around.top), std::min(screen_.Width(), around.right),
                    std::min(screen_.Height(), around.bottom)};
    if (missing.empty() || area.right <= area.left || area.bottom <= area.top) return {};
    DibImage cut;
    CropBitmap(screen_, area.left, area.top, area.right - 1, area.bottom - 1, cut);
    const ScreenEdges edges(cut);
    std::vector<std::pair<double, std::size_t>> fitting;
    for (const auto& [place, shapes] : missing) {
        const Point corner = placed(*place);
        const std::optional<double> off = LeastOff(shapes, edges, Point{corner.x - area.left, corner.y - area.top});
        if (off && *off <= kMostOff) fitting.emplace_back(*off, *capture_.IndexOf(place->kind, place->id));
    }
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> shown;
    for (const auto& [off, index] : fitting) shown.push_back(index);
    return shown;
}

void CaptureSession::FindAnchorAnywhere() {
    const ScreenEdges edges(screen_);
    double best = 1;
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        if (!place.anchor || !index || capture_.Taken(*index)) continue;
        for (const PictureShape& shape : OurShapes(place.id)) {
            const std::optional<ShapeFound> found = shape.FindIn(edges);
            if (!found || found->mismatched >= best) continue;
            best = found->mismatched;
            origins_[PiecePlace::Origin::kAnchor] = Located{found->corner, place.offset};
            anchorsShown_ = {*index};
        }
    }
}

// The first anchor shown the user has not dropped on this picture.
std::optional<std::size_t> CaptureSession::AnchorToFrame() const {
    for (std::size_t anchor : anchorsShown_) {
        const bool dropped = std::any_of(dropped_.begin(), dropped_.end(), [&](const auto& d) { return d.first == anchor; });
        if (!dropped) return anchor;
    }
    return std::nullopt;
}

std::optional<CaptureSession::Located> CaptureSession::AnchorFromTakenPiece() const {
    const PageScale s(capture_.ScalePercent());
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        const DibImage* picture = index ? capture_.Picture(*index) : nullptr;
        if (place.origin != PiecePlace::Origin::kAnchor || !picture || PlacesOf(capture_.Pieces()[*index]).size() != 1 ||
            Plain(*picture, Point{0, 0}, picture->Width(), picture->Height())) {
            continue;
        }
        Point centre;
        if (MatchTemplate(screen_, *picture, centre, s.PictureTolerance(0))) {
            return Located{Point{centre.x - picture->Width() / 2, centre.y - picture->Height() / 2}, place.offset};
        }
    }
    return std::nullopt;
}

std::optional<Point> CaptureSession::FrameCorner(const PiecePlace& place) const {
    if (!origins_.count(place.origin)) return std::nullopt;
    const auto shift = shifts_.find(place.origin);
    const Point by = shift == shifts_.end() ? Point{0, 0} : shift->second;
    const Point at = Placed(place.origin, place.offset);
    return Point{at.x + by.x, at.y + by.y};
}

Point CaptureSession::Placed(PiecePlace::Origin origin, Point offset) const {
    const Located& located = origins_.at(origin);
    const auto phase = phases_.find(origin);
    const Point p = phase == phases_.end() ? Point{0, 0} : phase->second;
    const PageScale s(capture_.ScalePercent());
    return Point{Along(s, located.corner.x, located.offset.x, offset.x, p.x),
                 Along(s, located.corner.y, located.offset.y, offset.y, p.y)};
}

Point CaptureSession::LearnPhase(const ProposedFrame& frame, Point corner) {
    Point unexplained{corner.x - frame.corner.x, corner.y - frame.corner.y};
    const auto place = std::find_if(PiecePlaces().begin(), PiecePlaces().end(), [&](const PiecePlace& p) {
        return p.origin == frame.origin && capture_.IndexOf(p.kind, p.id) == frame.piece && FrameCorner(p) == frame.corner;
    });
    if (place == PiecePlaces().end()) return unexplained;
    const Located& located = origins_.at(frame.origin);
    const PageScale s(capture_.ScalePercent());
    const Point placed = Placed(frame.origin, place->offset);
    const Point shift{frame.corner.x - placed.x, frame.corner.y - placed.y};
    Point& phase = phases_[frame.origin];
    for (int p = 0; p < RoundingPeriod(s.Percent()); ++p) {
        if (unexplained.x != 0 && Along(s, located.corner.x, located.offset.x, place->offset.x, p) + shift.x == corner.x) {
            phase.x = p;
            unexplained.x = 0;
        }
        if (unexplained.y != 0 && Along(s, located.corner.y, located.offset.y, place->offset.y, p) + shift.y == corner.y) {
            phase.y = p;
            unexplained.y = 0;
        }
    }
    return unexplained;
}

// The areas where taken pieces show on the picture: no missing piece is
// drawn there.
std::vector<Rect> CaptureSession::ShownTakenPieces() const {
    std::vector<Rect> shown;
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        const std::optional<Point> corner = FrameCorner(place);
        if (index && corner && capture_.Taken(*index) && capture_.SameAsTaken(*index, screen_, *corner)) {
            shown.push_back(FrameArea(*index, *corner));
        }
    }
    return shown;
}

bool CaptureSession::Framable(std::size_t piece, Point corner) const {
    const PackPiece& p = capture_.Pieces()[piece];
    return corner.x >= 0 && corner.y >= 0 && corner.x + p.width <= screen_.Width() && corner.y + p.height <= screen_.Height() &&
           !Plain(screen_, corner, p.width, p.height);
}

void CaptureSession::Propose() {
    proposals_.clear();
    std::vector<Rect> drawn = ShownTakenPieces();
    const std::optional<std::size_t> anchor = AnchorToFrame();
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        // Which of the anchors a screen shows, its shape or the user tells.
        if (!index || (place.anchor && index != anchor) || capture_.Taken(*index) || ProposalOf(*index)) continue;
        const auto moved = moved_.find(*index);
        const std::optional<Point> corner = moved != moved_.end() ? std::optional(moved->second) : FrameCorner(place);
        if (!corner || std::count(dropped_.begin(), dropped_.end(), std::pair(*index, *corner))) continue;
        // The game draws no two pieces over each other: of frames that
        // would overlap, the first in the layout stands.
        const Rect area = FrameArea(*index, *corner);
        if (OverlapsAny(area, drawn) || !Framable(*index, *corner)) continue;
        proposals_.push_back(ProposedFrame{*index, *corner, place.origin});
        drawn.push_back(area);
    }
    for (const auto& [piece, named] : namedDigits_) {
        if (capture_.Taken(piece) || ProposalOf(piece)) continue;
        const auto moved = moved_.find(piece);
        const Point corner = moved != moved_.end() ? moved->second : named;
        proposals_.push_back(ProposedFrame{piece, corner, PiecePlace::Origin::kAnchor});
        drawn.push_back(FrameArea(piece, corner));
    }
    FindDigitCells(drawn);
}

Rect CaptureSession::DigitCellArea(Point cell) const {
    int width = 0, height = 0;
    for (int id : picture::kSeatDigits) {
        const PackPiece& p = capture_.Pieces()[*capture_.IndexOf(PackPiece::Kind::kPicture, id)];
        width = std::max(width, p.width);
        height = std::max(height, p.height);
    }
    return Rect{cell.x - width, cell.y, cell.x, cell.y + height};
}

// A cell with ink shows a digit, unless it shows a digit taken already.
void CaptureSession::FindDigitCells(const std::vector<Rect>& drawn) {
    digitCells_.clear();
    if (!origins_.count(PiecePlace::Origin::kAnchor)) return;
    for (const DigitRow& row : SeatDigitRows()) {
        for (int k = 0; k < row.count; ++k) {
            const Point cell = Placed(PiecePlace::Origin::kAnchor, Point{row.first.x + k * row.step, row.first.y});
            const Rect area = DigitCellArea(cell);
            const bool framed = OverlapsAny(area, drawn);
            const bool taken = std::any_of(std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits), [&](int id) {
                const std::size_t i = *capture_.IndexOf(PackPiece::Kind::kPicture, id);
                return capture_.Taken(i) && capture_.SameAsTaken(i, screen_, Point{cell.x - capture_.Pieces()[i].width, cell.y});
            });
            if (area.left < 0 || area.bottom > screen_.Height() || area.right > screen_.Width() || framed || taken ||
                Plain(screen_, Point{area.left, area.top}, area.right - area.left, area.bottom - area.top)) {
                continue;
            }
            digitCells_.push_back(cell);
        }
    }
}

std::optional<std::size_t> CaptureSession::DigitCellAt(Point at) const {
    for (std::size_t i = 0; i < digitCells_.size(); ++i) {
        if (Contains(DigitCellArea(digitCells_[i]), at)) return i;
    }
    return std::nullopt;
}

bool CaptureSession::NameDigit(std::size_t cell, char digit, std::string& message) {
    if (cell >= digitCells_.size() || digit < '0' || digit > '9') {
        message = "a seat number's digit takes a key 0 to 9";
        return false;
    }
    const std::size_t piece = *capture_.IndexOf(PackPiece::Kind::kPicture, picture::kSeatDigits[digit - '0']);
    if (capture_.Taken(piece) || ProposalOf(piece)) {
        message = std::string("the digit ") + digit + (capture_.Taken(piece) ? " is taken already" : " is framed already");
        return false;
    }
    const Point corner{digitCells_[cell].x - capture_.Pieces()[piece].width, digitCells_[cell].y};
    namedDigits_.emplace_back(piece, corner);
    Propose();
    message.clear();
    return true;
}

std::optional<std::size_t> CaptureSession::ProposalOf(std::size_t piece) const {
    for (std::size_t i = 0; i < proposals_.size(); ++i) {
        if (proposals_[i].piece == piece) return i;
    }
    return std::nullopt;
}

Rect CaptureSession::FrameArea(std::size_t piece, Point corner) const {
    const PackPiece& p = capture_.Pieces()[piece];
    return Rect{corner.x, corner.y, corner.x + p.width, corner.y + p.height};
}

std::optional<std::size_t> CaptureSession::ProposalAt(Point at) const {
    for (std::size_t i = 0; i < proposals_.size(); ++i) {
        if (Contains(FrameArea(proposals_[i].piece, proposals_[i].corner), at)) return i;
    }
    return std::nullopt;
}

void CaptureSession::SelectProposal(std::size_t proposal) {
    if (proposal >= proposals_.size()) return;
    current_ = proposals_[proposal].piece;
    corner_ = proposals_[proposal].corner;
}

void CaptureSession::DropProposal(std::size_t proposal) {
    if (proposal >= proposals_.size()) return;
    const std::size_t piece = proposals_[proposal].piece;
    dropped_.emplace_back(piece, proposals_[proposal].corner);
    moved_.erase(piece);
    std::erase_if(namedDigits_, [piece](const auto& named) { return named.first == piece; });
    Propose();
    if (!proposals_.empty()) SelectProposal(0);
}

int CaptureSession::AcceptScreen(std::string& message) {
    if (proposals_.empty()) {
        message = "no piece is framed on this picture";
        return 0;
    }
    int taken = 0, changed = 0;
    for (const ProposedFrame& frame : proposals_) {
        std::string refused;
        if (!Still(frame)) {
            ++changed;
        } else if (capture_.Take(frame.piece, screen_, frame.corner, refused)) {
            ++taken;
        }
    }
    message = "Took " + std::to_string(taken) + (taken == 1 ? " piece" : " pieces");
    if (changed > 0) {
        message += "; " + std::to_string(changed) +
                   " changed between the two pictures and were not taken: take a picture when the screen is still";
    }
    message += ".";
    Locate();
    Propose();
    StartAtFirstMissing();
    return taken;
}

bool CaptureSession::Still(const ProposedFrame& frame) const {
    if (again_.Width() != screen_.Width() || again_.Height() != screen_.Height()) return false;
    const PackPiece& p = capture_.Pieces()[frame.piece];
    DibImage later;
    CropBitmap(again_, frame.corner.x, frame.corner.y, frame.corner.x + p.width - 1, frame.corner.y + p.height - 1, later);
    return SameAt(screen_, later, frame.corner.x, frame.corner.y);
}

std::vector<std::size_t> CaptureSession::FramedStill(DibImage screen, int scalePercent, DibImage again,
                                                      bool findShapes) const {
    if (scalePercent != capture_.ScalePercent()) return {};
    // Only the pieces taken matter: not the picture shown, nor the user's frames on it.
    CaptureSession probe;
    probe.capture_ = capture_;
    probe.lastGame_ = lastGame_;
    probe.phases_ = phases_;
    probe.findShapes_ = findShapes;
    probe.SetScreen(std::move(screen), scalePercent, std::move(again));
    std::vector<std::size_t> framed;
    for (const ProposedFrame& frame : probe.proposals_) {
        if (probe.Still(frame)) framed.push_back(frame.piece);
    }
    return framed;
}

PicturePack CaptureSession::Pack() const { return capture_.Pack(); }

void CaptureSession::Select(std::size_t index) {
    if (index < capture_.Pieces().size()) current_ = index;
}

void CaptureSession::Skip() {
    const std::vector<std::size_t> missing = capture_.Missing();
    if (missing.empty()) {
        current_.reset();
        return;
    }
    for (std::size_t i : missing) {
        if (current_ && i > *current_) {
            current_ = i;
            return;
        }
    }
    current_ = missing.front();
}

Rect CaptureSession::PieceArea() const {
    if (!current_) return Rect{};
    const PackPiece& piece = capture_.Pieces()[*current_];
    return Rect{corner_.x, corner_.y, corner_.x + piece.width, corner_.y + piece.height};
}

bool CaptureSession::PlaceAt(Point corner, std::string& message) {
    if (!current_ || !HasScreen()) {
        message = HasScreen() ? "nothing is missing" : "take a picture of the game first";
        return false;
    }
    const PackPiece& piece = capture_.Pieces()[*current_];
    if (corner.x < 0 || corner.y < 0 || corner.x + piece.width > screen_.Width() || corner.y + piece.height > screen_.Height()) {
        message = "a " + std::to_string(piece.width) + " x " + std::to_string(piece.height) + " piece at (" +
                  std::to_string(corner.x) + ", " + std::to_string(corner.y) +
                  ") would reach outside the game window: choose its top-left corner again";
        return false;
    }
    if (const auto proposal = ProposalOf(*current_)) {
        // What the origin's page phase does not explain of the move, the
        // game stands off the layout by: the frames not moved yet follow.
        const ProposedFrame frame = proposals_[*proposal];
        const Point by = LearnPhase(frame, corner);
        Point& shift = shifts_[frame.origin];
        shift = Point{shift.x + by.x, shift.y + by.y};
        moved_[*current_] = corner;
        Propose();
    }
    corner_ = corner;
    message.clear();
    return true;
}

bool CaptureSession::PlaceNear(Point click, std::string& message) {
    return PlaceAt(SnappedCorner(click).value_or(click), message);
}

std::optional<Point> CaptureSession::SnappedCorner(Point click) const {
    constexpr int kReach = 2;
    if (!current_ || !HasScreen() || capture_.Pieces()[*current_].kind != PackPiece::Kind::kPicture) return std::nullopt;
    const std::vector<PictureShape> shapes = OurShapes(capture_.Pieces()[*current_].id);
    if (shapes.empty()) return std::nullopt;
    const Point from{std::max(0, click.x - kReach), std::max(0, click.y - kReach)};
    DibImage around;
    CropBitmap(screen_, from.x, from.y, std::min(screen_.Width() - 1, click.x + shapes[0].Width() + kReach - 1),
               std::min(screen_.Height() - 1, click.y + shapes[0].Height() + kReach - 1), around);
    const ScreenEdges edges(around);
    // Where the drawing that fits best there stands.
    std::optional<Point> best;
    double least = 1;
    for (const PictureShape& shape : shapes) {
        const std::optional<Point> at = shape.BestNear(edges, Point{click.x - from.x, click.y - from.y}, kReach);
        const std::optional<double> off = at ? shape.EdgesOffAt(edges, *at) : std::nullopt;
        if (off && *off < least) {
            least = *off;
            best = at;
        }
    }
    if (!best) return std::nullopt;
    return Point{from.x + best->x, from.y + best->y};
}

bool CaptureSession::Nudge(int dx, int dy, std::string& message) {
    return PlaceAt(Point{corner_.x + dx, corner_.y + dy}, message);
}

bool CaptureSession::Take(std::string& message) {
    if (!current_ || !HasScreen()) {
        message = HasScreen() ? "nothing is missing" : "take a picture of the game first";
        return false;
    }
    // The corner may stand from an earlier, larger piece: check it for this one.
    if (!PlaceAt(corner_, message) || !capture_.Take(*current_, screen_, corner_, message)) return false;
    const std::size_t taken = *current_;
    // A piece of one place, placed by hand, locates the game on this picture.
    const std::vector<PiecePlace> places = PlacesOf(capture_.Pieces()[taken]);
    if (places.size() == 1 && !origins_.count(places.front().origin)) {
        origins_[places.front().origin] = Located{corner_, places.front().offset};
        RememberTheGame();
    }
    Propose();
    if (!proposals_.empty()) {
        SelectProposal(0);
    } else {
        Skip();
    }
    return true;
}

std::string CaptureSession::Prompt() const {
    if (!current_) return "Nothing is missing: save the pack.";
    const std::string digits = digitCells_.empty() ? ""
                                                   : " Seat numbers' digits in blue frames: type the digit of the one framed twice "
                                                     "(a click chooses another).";
    if (!proposals_.empty()) {
        const std::size_t n = proposals_.size();
        return std::to_string(n) + (n == 1 ? " piece" : " pieces") +
               " framed where the game puts them: click a frame that is off and move it (the others follow), "
               "right-click one whose piece is not there; Accept screen takes them all." + digits;
    }
    if (!digits.empty()) return digits.substr(1);
    const PackPiece& piece = capture_.Pieces()[*current_];
    std::ostringstream text;
    text << (piece.kind == PackPiece::Kind::kPicture ? "Picture " : "Dialog area ") << piece.id << ", " << piece.role
         << ", " << piece.width << " x " << piece.height
         << ": click its top-left corner, move it with the arrow keys, Enter takes it; Skip or the list chooses another.";
    return text.str();
}

std::string CaptureSession::MissingText() const {
    const std::vector<std::size_t> missing = capture_.Missing();
    if (missing.empty()) return "Nothing is missing";
    std::ostringstream text;
    text << "Still missing (" << missing.size() << "):";
    for (std::size_t i : missing) text << ' ' << capture_.Pieces()[i].id;
    return text.str();
}
