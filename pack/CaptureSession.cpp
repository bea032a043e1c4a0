#include "pack/CaptureSession.h"

#include <sstream>

CaptureSession::CaptureSession() { StartAtFirstMissing(); }

void CaptureSession::StartAtFirstMissing() {
    current_.reset();
    const std::vector<std::size_t> missing = capture_.Missing();
    if (!missing.empty()) current_ = missing.front();
}

void CaptureSession::Resume(const PicturePack& pack) {
    capture_ = PackCapture(pack.scalePercent);
    capture_.Keep(pack);
    StartAtFirstMissing();
}

void CaptureSession::SetScreen(DibImage screen, int scalePercent) {
    screen_ = std::move(screen);
    if (scalePercent == capture_.ScalePercent()) return;
    capture_ = PackCapture(scalePercent);
    StartAtFirstMissing();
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
    corner_ = corner;
    message.clear();
    return true;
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
    Skip();
    return true;
}

std::string CaptureSession::Prompt() const {
    if (!current_) return "Nothing is missing: save the pack.";
    const PackPiece& piece = capture_.Pieces()[*current_];
    std::ostringstream text;
    text << (piece.kind == PackPiece::Kind::kPicture ? "Picture " : "Dialog area ") << piece.id << ", " << piece.role
         << ", " << piece.width << " x " << piece.height
         << ": click its top-left corner, move it with the arrow keys, Enter takes it; Skip leaves it for later.";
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
