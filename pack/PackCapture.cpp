/*
 * Lists every piece a picture pack holds at a display scale and tracks which of them the user has
 * taken from screen pictures. A piece is named by its index into the list PackPieces builds once.
 * pictures_ and checksums_ map those indices to a cut picture or to the checksum of a cut area;
 * Take and Keep fill them. Pack turns the indices back into the piece ids a PicturePack is keyed
 * by.
 */
#include "pack/PackCapture.h"

#include <iterator>
#include <sstream>

#include "image/Raster.h"
#include "pack/PicturePack.h"
#include "recog/PictureCuts.h"
#include "res/DialogChecksums.h"
#include "res/PictureIds.h"
#include "res/PictureTable.h"
#include "res/ReaderPictures.h"
#include "screen/GameLayout.h"
#include "screen/PageScale.h"

namespace {

// What each checksum area of the layout shows.
const char* ChecksumRole(int position) {
    // Any position other than the minus area's is reported as the plus.
    return position == kAdjustMinusPosition ? "adjust dialog: its minus" : "adjust dialog: its plus";
}

}  // namespace

std::vector<PackPiece> PackPieces(int scalePercent) {
    const PageScale s(scalePercent);
    std::vector<PackPiece> pieces;
    for (const ReaderPicture& p : ReaderPictures()) {
        pieces.push_back({PackPiece::Kind::kPicture, p.id, p.role, s(p.width), s(p.height)});
    }
    // As the reader places the area: each edge scaled from the dialog's corner.
    for (const layout::Area& c : layout::kDialogChecksums) {
        // Each edge is scaled on its own and the box is inclusive, hence the + 1; this can differ
        // from scaling the box's width once.
        pieces.push_back({PackPiece::Kind::kChecksum, c.entry, ChecksumRole(c.entry), s(c.box.right) - s(c.box.left) + 1,
                          s(c.box.bottom) - s(c.box.top) + 1});
    }
    return pieces;
}

PackCapture::PackCapture(int scalePercent) : scalePercent_(scalePercent), pieces_(PackPieces(scalePercent)) {}

bool PackCapture::Taken(std::size_t index) const { return pictures_.count(index) || checksums_.count(index); }

// A linear search; the first piece of that kind and id wins.
std::optional<std::size_t> PackCapture::IndexOf(PackPiece::Kind kind, int id) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].kind == kind && pieces_[i].id == id) return i;
    }
    return std::nullopt;
}

const DibImage* PackCapture::Picture(std::size_t index) const {
    const auto found = pictures_.find(index);
    return found == pictures_.end() ? nullptr : &found->second;
}

bool PackCapture::SameAsTaken(std::size_t index, const DibImage& screen, Point corner) const {
    // A picture is compared through SameAt; a checksum piece keeps only its sum, so the area at
    // `corner` is cut at the piece's size and summed again.
    if (const DibImage* picture = Picture(index)) return SameAt(screen, *picture, corner.x, corner.y);
    const auto checksum = checksums_.find(index);
    if (checksum == checksums_.end()) return false;
    const PackPiece& piece = pieces_[index];
    DibImage cut;
    CropBitmap(screen, corner.x, corner.y, corner.x + piece.width - 1, corner.y + piece.height - 1, cut);
    std::uint32_t sum = 0;
    PixelChecksum(cut, sum);
    return sum == checksum->second;
}

std::vector<std::size_t> PackCapture::Missing() const {
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (!Taken(i)) missing.push_back(i);
    }
    return missing;
}

// Fills the same maps Take fills, so Taken, Missing, Summary and Pack count kept pieces like taken
// ones. A pack entry whose id has no piece is passed over, and a piece already held is
// overwritten.
void PackCapture::Keep(const PicturePack& pack) {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const PackPiece& piece = pieces_[i];
        if (piece.kind == PackPiece::Kind::kPicture) {
            if (const auto found = pack.pictures.find(piece.id); found != pack.pictures.end()) pictures_[i] = found->second;
        } else if (const auto found = pack.checksums.find(piece.id); found != pack.checksums.end()) {
            checksums_[i] = found->second;
        }
    }
}

bool PackCapture::Take(std::size_t index, const DibImage& screen, Point corner, std::string& message) {
    if (index >= pieces_.size()) {
        message = "no such piece";
        return false;
    }
    const PackPiece& piece = pieces_[index];
    // Checked here so the cut below lies wholly within the screen.
    if (corner.x < 0 || corner.y < 0 || corner.x + piece.width > screen.Width() ||
        corner.y + piece.height > screen.Height()) {
        message = "a " + std::to_string(piece.width) + "x" + std::to_string(piece.height) + " piece at (" +
                  std::to_string(corner.x) + "," + std::to_string(corner.y) +
                  ") would reach outside the picture of the game: choose its top-left corner again";
        return false;
    }
    DibImage cut;
    cut.Create(piece.width, piece.height, 24, 0);
    // The screen is blitted at the negated corner, so its pixel at `corner` meets the cut's
    // origin.
    RasterBlit(cut, -corner.x, -corner.y, screen);
    if (piece.kind == PackPiece::Kind::kPicture) {
        pictures_[index] = std::move(cut);
    } else {
        std::uint32_t checksum = 0;
        PixelChecksum(cut, checksum);
        checksums_[index] = checksum;
    }
    // Cleared so the text of an earlier refusal does not outlive a success.
    message.clear();
    return true;
}

PicturePack PackCapture::Pack() const {
    PicturePack pack;
    pack.scalePercent = scalePercent_;
    for (const auto& [index, picture] : pictures_) pack.pictures[pieces_[index].id] = picture;
    for (const auto& [index, checksum] : checksums_) pack.checksums[pieces_[index].id] = checksum;
    return pack;
}

std::string PackCapture::Summary(int glyphsLabelled) const {
    std::size_t pictures = 0;
    // Counts the picture pieces; the checksum total comes from the layout's table, and a missing
    // checksum piece is listed by its state position.
    for (const PackPiece& p : pieces_) pictures += p.kind == PackPiece::Kind::kPicture;
    std::ostringstream line;
    line << "pictures " << pictures_.size() << "/" << pictures << ", checksums " << checksums_.size() << "/"
         << std::size(layout::kDialogChecksums) << ", glyphs " << glyphsLabelled << " labelled, missing";
    const std::vector<std::size_t> missing = Missing();
    if (missing.empty()) line << " none";
    for (std::size_t i : missing) line << " " << pieces_[i].id;
    return line.str();
}
