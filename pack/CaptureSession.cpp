/*
 * Runs the interactive capture of a picture pack from screen pictures. Each new picture given to
 * SetScreen clears per-picture state. Locate then finds the dialog corner and the anchor origin,
 * and Propose frames every missing piece where the layout puts it, adjusted by the user's moves,
 * named seat digits and dropped frames. The user selects, moves, drops or accepts frames, or
 * places the current piece by hand. AcceptScreen and Take store pieces in capture_ and then locate
 * and propose again. current_ is the piece being worked on and corner_ its top-left on the
 * picture, while again_, a second picture, lets Still turn away frames whose content changed.
 */
#include "pack/CaptureSession.h"

#include <algorithm>
#include <sstream>

#include "image/Raster.h"
#include "pack/AnchorSearch.h"
#include "pack/OurShapes.h"
#include "pack/SeatDigitCells.h"
#include "recog/ColourSearch.h"
#include "recog/PictureCuts.h"
#include "res/PictureIds.h"
#include "screen/DialogCorner.h"

namespace {

constexpr PiecePlace::Origin kAnchor = PiecePlace::Origin::kAnchor;

}  // namespace

// An empty capture starts on its first missing piece.
CaptureSession::CaptureSession() { StartAtFirstMissing(); }

void CaptureSession::StartAtFirstMissing() {
    current_.reset();
    // Frames come first: with any proposal, the first one is selected along with its corner.
    // Otherwise the first missing piece is chosen and corner_ is left as it was.
    if (!proposals_.empty()) {
        SelectProposal(0);
        return;
    }
    const std::vector<std::size_t> missing = capture_.Missing();
    if (!missing.empty()) current_ = missing.front();
}

void CaptureSession::Resume(const PicturePack& pack) {
    // The capture is rebuilt at the pack's scale before the pack's pieces are kept in it.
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
    // Pieces taken and origin placing both depend on the scale, so a new scale starts them over.
    const bool newScale = scalePercent != capture_.ScalePercent();
    if (newScale) {
        capture_ = PackCapture(scalePercent);
        placing_ = OriginPlacing(scalePercent);
    }
    // Learned phases survive only while the picture keeps the size of the last game seen.
    if (lastGame_ && (lastGame_->width != screen_.Width() || lastGame_->height != screen_.Height())) placing_.ForgetPhases();
    // Moves, drops and named digits belong to a single picture and are cleared for each new one.
    placing_.ForgetMoves();
    moved_.clear();
    dropped_.clear();
    namedDigits_.clear();
    Locate();
    Propose();
    // A picture with frames shows the first of them enlarged.
    if (newScale || !proposals_.empty()) StartAtFirstMissing();
}

void CaptureSession::Locate() {
    // Origins are found again for each picture: the dialog corner, then the anchor from a taken
    // piece, then the anchor by shape.
    placing_.ForgetOrigins();
    anchorsShown_.clear();
    Point corner;
    if (FindDialogCorner(screen_, screen_.Width(), screen_.Height(), corner)) {
        placing_.Locate(PiecePlace::Origin::kDialog, LocatedOrigin{corner, Point{0, 0}});
    }
    if (const auto anchor = AnchorFromTakenPiece(capture_, screen_)) placing_.Locate(kAnchor, *anchor);
    FindAnchorByShape();
    RememberTheGame();
}

void CaptureSession::RememberTheGame() {
    if (placing_.Has(kAnchor)) {
        // Recorded only once the anchor is known; FindAnchorByShape reuses it for the next picture
        // of the same size.
        lastGame_ = GameSeen{placing_.Placed(kAnchor, Point{0, 0}), screen_.Width(), screen_.Height()};
    }
}

// Which missing anchor the picture shows, by the shape of our picture of
// it: the game drawn in its own colours keeps most of our shapes. Where the
// picture is located, or the game stands where it stood on the last
// picture located (the window kept its size), the anchors that fit at the
// anchor's place; else the one that fits closely anywhere, where the
// search is allowed.
void CaptureSession::FindAnchorByShape() {
    if (placing_.Has(kAnchor)) {
        anchorsShown_ = AnchorsFitting(capture_, screen_, placing_);
        return;
    }
    if (lastGame_ && lastGame_->width == screen_.Width() && lastGame_->height == screen_.Height()) {
        // The last anchor position is kept only if some anchor shape fits there. Otherwise it is
        // forgotten so the whole-picture search can try.
        placing_.Locate(kAnchor, LocatedOrigin{lastGame_->anchor, Point{0, 0}});
        anchorsShown_ = AnchorsFitting(capture_, screen_, placing_);
        if (!anchorsShown_.empty()) return;
        placing_.Forget(kAnchor);
    }
    // findShapes_ decides whether the whole-picture search runs at all.
    if (!findShapes_) return;
    if (const std::optional<AnchorFound> found = FindAnchorAnywhere(capture_, screen_)) {
        placing_.Locate(kAnchor, found->located);
        anchorsShown_ = {found->piece};
    }
}

// The first anchor shown the user has not dropped on this picture.
std::optional<std::size_t> CaptureSession::AnchorToFrame() const {
    for (std::size_t anchor : anchorsShown_) {
        // Any drop of this anchor on this picture counts, whatever corner it was dropped at.
        const bool dropped = std::any_of(dropped_.begin(), dropped_.end(), [&](const auto& d) { return d.first == anchor; });
        if (!dropped) return anchor;
    }
    return std::nullopt;
}

// The frame stood at its piece's place in the layout, or where the user
// named a digit.
void CaptureSession::FollowMove(const ProposedFrame& frame, Point corner) {
    // The layout place behind the frame is matched by origin, piece and corner, so placing_.Moved
    // can shift the other pieces with it. A frame from a named digit matches no place and passes
    // nullptr.
    const auto place = std::find_if(PiecePlaces().begin(), PiecePlaces().end(), [&](const PiecePlace& p) {
        return p.origin == frame.origin && capture_.IndexOf(p.kind, p.id) == frame.piece && placing_.Corner(p) == frame.corner;
    });
    placing_.Moved(frame.origin, place == PiecePlaces().end() ? nullptr : &*place, frame.corner, corner);
    // The user's corner for this piece outlasts the Propose calls that follow.
    moved_[frame.piece] = corner;
    Propose();
}

// The areas where taken pieces show on the picture: no missing piece is
// drawn there.
std::vector<Rect> CaptureSession::ShownTakenPieces() const {
    std::vector<Rect> shown;
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        const std::optional<Point> corner = placing_.Corner(place);
        // A taken piece counts only where its picture matches the screen at its layout corner.
        if (index && corner && capture_.Taken(*index) && capture_.SameAsTaken(*index, screen_, *corner)) {
            shown.push_back(FrameArea(*index, *corner));
        }
    }
    return shown;
}

bool CaptureSession::Framable(std::size_t piece, Point corner) const {
    const PackPiece& p = capture_.Pieces()[piece];
    // The whole piece must lie on the picture, and its area must not be a single colour.
    return corner.x >= 0 && corner.y >= 0 && corner.x + p.width <= screen_.Width() && corner.y + p.height <= screen_.Height() &&
           !OneColour(screen_, FrameArea(piece, corner), kBackgroundNoise);
}

void CaptureSession::Propose() {
    proposals_.clear();
    // Starts with the taken pieces' areas and grows with each frame proposed.
    std::vector<Rect> drawn = ShownTakenPieces();
    const std::optional<std::size_t> anchor = AnchorToFrame();
    for (const PiecePlace& place : PiecePlaces()) {
        const auto index = capture_.IndexOf(place.kind, place.id);
        // Which of the anchors a screen shows, its shape or the user tells.
        if (!index || (place.anchor && index != anchor) || capture_.Taken(*index) || ProposalOf(*index)) continue;
        const auto moved = moved_.find(*index);
        // A corner the user moved the frame to wins over the layout's corner.
        const std::optional<Point> corner = moved != moved_.end() ? std::optional(moved->second) : placing_.Corner(place);
        // A piece dropped at exactly this corner is not offered there again.
        if (!corner || std::count(dropped_.begin(), dropped_.end(), std::pair(*index, *corner))) continue;
        // The game draws no two pieces over each other: of frames that
        // would overlap, the first in the layout stands.
        const Rect area = FrameArea(*index, *corner);
        const bool overlaps = std::any_of(drawn.begin(), drawn.end(), [&](const Rect& r) { return r.Overlaps(area); });
        if (overlaps || !Framable(*index, *corner)) continue;
        proposals_.push_back(ProposedFrame{*index, *corner, place.origin});
        drawn.push_back(area);
    }
    // Named digits come after the layout frames and skip the overlap and Framable checks.
    for (const auto& [piece, named] : namedDigits_) {
        if (capture_.Taken(piece) || ProposalOf(piece)) continue;
        const auto moved = moved_.find(piece);
        const Point corner = moved != moved_.end() ? moved->second : named;
        proposals_.push_back(ProposedFrame{piece, corner, kAnchor});
        drawn.push_back(FrameArea(piece, corner));
    }
    // Seat-digit cells are sought outside every area already drawn or framed.
    digitCells_ = SeatDigitCells(capture_, screen_, placing_, drawn);
}

Rect CaptureSession::DigitCellArea(Point cell) const { return ::DigitCellArea(capture_, cell); }

std::optional<std::size_t> CaptureSession::DigitCellAt(Point at) const {
    for (std::size_t i = 0; i < digitCells_.size(); ++i) {
        if (DigitCellArea(digitCells_[i]).Contains(at.x, at.y)) return i;
    }
    return std::nullopt;
}

bool CaptureSession::NameDigit(std::size_t cell, char digit, std::string& message) {
    if (cell >= digitCells_.size() || digit < '0' || digit > '9') {
        message = "a seat number's digit takes a key 0 to 9";
        return false;
    }
    // Relies on the capture holding the picture for each seat digit.
    const std::size_t piece = *capture_.IndexOf(PackPiece::Kind::kPicture, picture::kSeatDigits[digit - '0']);
    if (capture_.Taken(piece) || ProposalOf(piece)) {
        message = std::string("the digit ") + digit + (capture_.Taken(piece) ? " is taken already" : " is framed already");
        return false;
    }
    // The digit's right edge meets the cell's x: cell (120, 40) with a 9-wide digit gives corner
    // (111, 40).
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
        if (FrameArea(proposals_[i].piece, proposals_[i].corner).Contains(at.x, at.y)) return i;
    }
    return std::nullopt;
}

void CaptureSession::SelectProposal(std::size_t proposal) {
    if (proposal >= proposals_.size()) return;
    current_ = proposals_[proposal].piece;
    // corner_ follows the selection, so PieceArea, Nudge and Take work on the frame's corner.
    corner_ = proposals_[proposal].corner;
}

void CaptureSession::DropProposal(std::size_t proposal) {
    if (proposal >= proposals_.size()) return;
    const std::size_t piece = proposals_[proposal].piece;
    // The drop lasts until the next picture. The piece's move and named-digit entries go, so
    // Propose does not bring it back elsewhere.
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
    // A changed frame is counted in the message; a refusal from Take is dropped without a word.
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
    // Newly taken pieces may now locate the anchor, so origins and frames are worked out again.
    Locate();
    Propose();
    StartAtFirstMissing();
    return taken;
}

bool CaptureSession::Still(const ProposedFrame& frame) const {
    // A second picture of another size leaves no frame still.
    if (again_.Width() != screen_.Width() || again_.Height() != screen_.Height()) return false;
    const PackPiece& p = capture_.Pieces()[frame.piece];
    DibImage later;
    // The second picture's crop, with inclusive corners, must match the first picture at the same
    // spot.
    CropBitmap(again_, frame.corner.x, frame.corner.y, frame.corner.x + p.width - 1, frame.corner.y + p.height - 1, later);
    return SameAt(screen_, later, frame.corner.x, frame.corner.y);
}

std::vector<std::size_t> CaptureSession::FramedStill(DibImage screen, int scalePercent, DibImage again,
                                                      bool findShapes) const {
    // Another scale can't use this capture's pieces, so nothing is framed.
    if (scalePercent != capture_.ScalePercent()) return {};
    // Only the pieces taken matter: not the picture shown, nor the user's frames on it.
    CaptureSession probe;
    probe.capture_ = capture_;
    probe.lastGame_ = lastGame_;
    probe.placing_ = placing_;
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
    // An out-of-range index is ignored.
    if (index < capture_.Pieces().size()) current_ = index;
}

void CaptureSession::Skip() {
    const std::vector<std::size_t> missing = capture_.Missing();
    if (missing.empty()) {
        current_.reset();
        return;
    }
    // Moves to the next missing piece after the current one in index order, wrapping to the first;
    // with no current piece, the first.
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
    // The whole piece must lie inside the picture.
    if (corner.x < 0 || corner.y < 0 || corner.x + piece.width > screen_.Width() || corner.y + piece.height > screen_.Height()) {
        message = "a " + std::to_string(piece.width) + " x " + std::to_string(piece.height) + " piece at (" +
                  std::to_string(corner.x) + ", " + std::to_string(corner.y) +
                  ") would reach outside the game window: choose its top-left corner again";
        return false;
    }
    // If the current piece has a frame, moving it moves the frame and lets the others follow
    // through FollowMove.
    if (const auto proposal = ProposalOf(*current_)) FollowMove(proposals_[*proposal], corner);
    corner_ = corner;
    message.clear();
    return true;
}

bool CaptureSession::PlaceNear(Point click, std::string& message) {
    // Uses the corner where our shapes fit best within reach of the click, else the click itself.
    return PlaceAt(SnappedCorner(click).value_or(click), message);
}

std::optional<Point> CaptureSession::SnappedCorner(Point click) const {
    constexpr int kReach = 2;
    // Only picture pieces have shapes, so dialog areas are never snapped.
    if (!current_ || !HasScreen() || capture_.Pieces()[*current_].kind != PackPiece::Kind::kPicture) return std::nullopt;
    return BestCornerNear(screen_, OurShapes(capture_.Pieces()[*current_].id, capture_.ScalePercent()), click, kReach);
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
    // Only an origin not yet located is fixed, by the corner and the place's offset from it.
    if (places.size() == 1 && !placing_.Has(places.front().origin)) {
        placing_.Locate(places.front().origin, LocatedOrigin{corner_, places.front().offset});
        RememberTheGame();
    }
    Propose();
    // Goes on to the next frame, or else to the next missing piece.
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
    // The digit text begins with a space, which is dropped when it stands alone.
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
    // Missing pieces are listed by id, in index order.
    for (std::size_t i : missing) text << ' ' << capture_.Pieces()[i].id;
    return text.str();
}
