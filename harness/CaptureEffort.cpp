/*
 * Plays a careful user at the pack capture window against the practice table, counting each
 * picture, click and key that user spends. TakePieces feeds each screen to the watcher, works
 * through every picture it kept, and takes a picture of its own when a missing piece still shows.
 * WorkOnPicture then loops: it mends wrong frames and names seat digits before accepting the
 * proposals, and places pieces by hand only when nothing else is left. The table's record of where
 * it drew each piece is the truth the user checks frames against.
 */
#include "harness/CaptureEffort.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "harness/TableCapture.h"
#include "image/Raster.h"
#include "res/PictureIds.h"

// One log line: the total and each kind of action counted.
std::string CaptureActions::Describe() const {
    return "actions " + std::to_string(Total()) + " (pictures " + std::to_string(pictures) + ", piece clicks " +
           std::to_string(pieceClicks) + ", piece keys " + std::to_string(pieceKeys) + ", glyph keys " +
           std::to_string(glyphKeys) + ")";
}

bool CarefulUser::ShowsMissingPiece(const TableScreen& screen, const PageScale& scale) const {
    const PackCapture& capture = session_.Capture();
    const std::vector<std::size_t> missing = capture.Missing();
    return std::any_of(missing.begin(), missing.end(),
                       [&](std::size_t i) { return PieceCorner(screen, capture.Pieces()[i], scale).has_value(); });
}

int CarefulUser::TakePieces(const TableScreen& screen, int scalePercent) {
    const PageScale scale(scalePercent);
    const std::size_t before = session_.Capture().Missing().size();
    // Learning is on: the reader takes each screen at least twice while it stands.
    for (int tick = 0; tick < 2; ++tick) watch_.Saw(session_, screen.image, scalePercent);
    while (std::optional<KeptPicture> kept = watch_.Next()) {
        // A kept picture is judged against the screen it was taken from. That is the current
        // screen when the pixels match, else the previous one, and the picture is skipped when
        // there was none.
        const bool ofThisScreen = SamePixels(kept->screen, screen.image);
        const TableScreen* shown = ofThisScreen ? &screen : previous_ ? &*previous_ : nullptr;
        if (!shown) continue;
        session_.SetScreen(std::move(kept->screen), kept->scalePercent, std::move(kept->again));
        // Once its frames are accepted the window shows the next picture
        // kept; the last one stays for pieces placed by hand.
        WorkOnPicture(*shown, scale, ofThisScreen && watch_.Waiting() == 0);
    }
    // A missing piece still on this screen costs the user one picture of their own.
    if (ShowsMissingPiece(screen, scale)) {
        ++actions_.pictures;
        // Nothing moves on the practice table between the two pictures.
        session_.SetScreen(screen.image, scalePercent, screen.image);
        WorkOnPicture(screen, scale, true);
    }
    previous_ = screen;
    // Pieces taken while this screen stood; for example, 5 missing before and 2 after returns 3.
    return static_cast<int>(before - session_.Capture().Missing().size());
}

void CarefulUser::WorkOnPicture(const TableScreen& screen, const PageScale& scale, bool placesByHand) {
    std::string message;
    // Each step that changes the proposals restarts the loop, since frame indices may shift. When
    // accepting takes nothing, its message is logged and the loop stops.
    for (;;) {
        if (MendAFrame(screen, scale) || NameADigit(screen, scale)) continue;
        if (!session_.Proposals().empty()) {
            ++actions_.pieceKeys;  // Accept screen
            if (session_.AcceptScreen(message) > 0) continue;
            std::printf("capture-effort: %s\n", message.c_str());
            break;
        }
        // Hand placement runs only once no proposal is left, and it ends the loop when no piece
        // could be taken.
        if (!placesByHand || !TakeByHand(screen, scale)) break;
    }
}

// Handles the first frame that doesn't show its piece at its corner. The frame is dropped when the
// piece isn't on this screen at all. Otherwise it is selected and moved onto the true corner, and
// dropped if the move fails. Returns true after any such action, so the caller looks at the
// proposals afresh.
bool CarefulUser::MendAFrame(const TableScreen& screen, const PageScale& scale) {
    const std::vector<ProposedFrame>& frames = session_.Proposals();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PackPiece& piece = session_.Capture().Pieces()[frames[i].piece];
        if (ShowsPieceAt(screen, piece, frames[i].corner, scale)) continue;
        const std::optional<Point> truth = PieceCorner(screen, piece, scale);
        ++actions_.pieceClicks;  // a right-click drops it, a click selects it
        if (!truth) {
            session_.DropProposal(i);
            return true;
        }
        session_.SelectProposal(i);
        if (BringCorner(frames[i].corner, *truth)) return true;
        std::printf("capture-effort: frame of piece %d not moved onto it\n", session_.Capture().Pieces()[frames[i].piece].id);
        session_.DropProposal(i);
        return true;
    }
    return false;
}

bool CarefulUser::NameADigit(const TableScreen& screen, const PageScale& scale) {
    const PackCapture& capture = session_.Capture();
    const std::vector<Point>& cells = session_.DigitCells();
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        for (const PlacedPicture& placed : screen.pictures) {
            const auto digit = std::find(std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits), placed.id);
            if (digit == std::end(picture::kSeatDigits)) continue;
            const std::size_t piece = *capture.IndexOf(PackPiece::Kind::kPicture, placed.id);
            // A cell matches a seat-digit picture whose right edge (its scaled left plus the
            // piece's width, at its scaled top) lands on the cell, and only when the piece is
            // neither taken nor already framed.
            const Point right{scale(placed.left) + capture.Pieces()[piece].width, scale(placed.top)};
            const bool framed = std::any_of(session_.Proposals().begin(), session_.Proposals().end(),
                                            [&](const ProposedFrame& f) { return f.piece == piece; });
            if (right != cells[cell] || capture.Taken(piece) || framed) continue;
            // The window awaits the first cell's key; another is clicked first.
            if (cell > 0) ++actions_.pieceClicks;
            ++actions_.pieceKeys;
            std::string message;
            // The digit is the picture's index in kSeatDigits, so the third entry is named '2'. A
            // failed naming lets the search go on.
            if (session_.NameDigit(cell, static_cast<char>('0' + (digit - std::begin(picture::kSeatDigits))), message)) return true;
        }
    }
    return false;
}

bool CarefulUser::TakeByHand(const TableScreen& screen, const PageScale& scale) {
    const PackCapture& capture = session_.Capture();
    std::optional<std::size_t> chosen;
    for (std::size_t i : capture.Missing()) {
        if (!PieceCorner(screen, capture.Pieces()[i], scale)) continue;
        // A piece with exactly one place is preferred: the first such shown piece wins, else the
        // first shown piece.
        const bool locates = PlacesOf(capture.Pieces()[i]).size() == 1;
        if (!chosen || (locates && PlacesOf(capture.Pieces()[*chosen]).size() != 1)) chosen = i;
    }
    if (!chosen) return false;
    // Selecting costs a click only when the piece isn't already the current one.
    if (session_.Current() != chosen) {
        ++actions_.pieceClicks;  // chosen in the list
        session_.Select(*chosen);
    }
    const Point corner = *PieceCorner(screen, capture.Pieces()[*chosen], scale);
    std::string message;
    ++actions_.pieceKeys;  // Enter
    // The corner is placed before the piece is taken; either failing logs the piece and ends hand
    // placement.
    if (!PlaceCorner(corner) || !session_.Take(message)) {
        std::printf("capture-effort: piece %d not taken: %s\n", capture.Pieces()[*chosen].id, message.c_str());
        return false;
    }
    return true;
}

int CarefulUser::NearestOverviewPoint(int at, double overviewScale, int overviewSize) {
    // The window maps an overview pixel x to the screen pixel x / scale, rounded down.
    const auto landsOn = [overviewScale](int x) { return static_cast<int>(x / overviewScale); };
    // Tries the overview pixels around at times the scale and returns the screen pixel the best of
    // them lands on, not the overview pixel. For example, with scale 0.5 and at 7: guess 3 lands
    // on 6, 2 on 4 and 4 on 8, and 6 stands because 8 is no closer.
    const int guess = static_cast<int>(std::floor(at * overviewScale));
    int best = landsOn(std::clamp(guess, 0, overviewSize - 1));
    for (int x = std::max(guess - 1, 0); x <= std::min(guess + 1, overviewSize - 1); ++x) {
        if (std::abs(landsOn(x) - at) < std::abs(best - at)) best = landsOn(x);
    }
    return best;
}

bool CarefulUser::PlaceCorner(Point corner) {
    const DibImage& picture = session_.Screen();
    // The overview scale is the smaller ratio, so the whole picture fits inside the overview.
    const double overviewScale = std::min(static_cast<double>(kOverviewWidth) / picture.Width(),
                                          static_cast<double>(kOverviewHeight) / picture.Height());
    const Point clicked{NearestOverviewPoint(corner.x, overviewScale, kOverviewWidth),
                        NearestOverviewPoint(corner.y, overviewScale, kOverviewHeight)};
    std::string message;
    ++actions_.pieceClicks;
    // A click in the overview only puts the corner near the spot; BringCorner then closes the gap
    // from where the session put it.
    return session_.PlaceNear(clicked, message) && BringCorner(session_.Corner(), corner);
}

bool CarefulUser::BringCorner(Point from, Point corner) {
    std::string message;
    // Distance counts steps along x and y. From (10,5) to (11,5) is one step, done with a single
    // nudge key; from (10,5) to (12,6) is three, done with one click.
    const int nudges = std::abs(corner.x - from.x) + std::abs(corner.y - from.y);
    if (nudges == 0) return true;
    // The enlarged view shows the corner's surroundings: one click there
    // puts it on the very pixel.
    if (nudges > 1) {
        ++actions_.pieceClicks;
        return session_.PlaceAt(corner, message);
    }
    ++actions_.pieceKeys;
    return session_.Nudge(corner.x - from.x, corner.y - from.y, message);
}
