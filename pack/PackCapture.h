#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

struct PicturePack;

// An area whose pixels all lie within this of its corner's, per channel,
// is the game's plain background: it shows no piece.
inline constexpr int kBackgroundNoise = 8;

// One piece of a pack the user takes from the game's screen: a picture the
// reader searches for, or a dialog area it recognises by checksum.
struct PackPiece {
    enum class Kind { kPicture, kChecksum };
    Kind kind;
    int id;            // picture id, or the state position of a checksum area
    std::string role;  // what it is on the screen, for the user
    int width, height;
};

// Every piece, pictures in the order of the reader's roles, then the two
// checksum areas; sizes as the embedded set has them, drawn at the display
// scale (in percent).
std::vector<PackPiece> PackPieces(int scalePercent = 100);

// The user's progress through the pieces: each taken from a screen picture
// at the top-left corner the user chose.
class PackCapture {
public:
    // Pieces of a game drawn at that display scale.
    explicit PackCapture(int scalePercent = 100);

    int ScalePercent() const { return scalePercent_; }
    const std::vector<PackPiece>& Pieces() const { return pieces_; }
    bool Taken(std::size_t index) const;
    // The index of a piece; none for one the capture has no such piece for.
    std::optional<std::size_t> IndexOf(PackPiece::Kind kind, int id) const;
    // The picture taken for a piece; null for a checksum or a piece not taken.
    const DibImage* Picture(std::size_t index) const;
    // Whether a piece, taken, is what `screen` shows at `corner`.
    bool SameAsTaken(std::size_t index, const DibImage& screen, Point corner) const;
    std::vector<std::size_t> Missing() const;

    // The pieces a pack already holds count as taken.
    void Keep(const PicturePack& pack);

    // Cuts piece `index` out of `screen` at `corner`; refused, with the
    // reason in `message`, when it would reach outside the screen.
    bool Take(std::size_t index, const DibImage& screen, Point corner, std::string& message);

    // The pieces taken here (not those kept from a saved pack) as a pack of the capture's scale.
    PicturePack Pack() const;

    // "pictures P/P', checksums C/2, glyphs G labelled, missing none" (or
    // the ids still missing).
    std::string Summary(int glyphsLabelled) const;

private:
    int scalePercent_;
    std::vector<PackPiece> pieces_;
    std::map<std::size_t, DibImage> pictures_;
    std::map<std::size_t, std::uint32_t> checksums_;
};
