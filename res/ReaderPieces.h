#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "image/DibImage.h"

// What the reader compares the game with besides the glyph table: the
// pictures and dialog checksums a user took from their game, each in place
// of the embedded one with its id, and the display scale the game was drawn
// at then. The controller makes one of the user's pack and hands it to the
// reader, as it hands the glyph table; none means the embedded pieces at 100 %.
class ReaderPieces {
public:
    ReaderPieces() = default;
    ReaderPieces(std::map<int, DibImage> pictures, std::map<int, std::uint32_t> checksums, int scalePercent);

    // The pack's picture with this id, else the embedded one; false and an
    // empty image for an unknown id.
    bool Picture(int id, DibImage& image) const;
    // The checksum the scan expects for the area of a state position.
    std::uint32_t DialogChecksum(int position) const;
    // The display scale the pictures in use fit.
    int ScalePercent() const { return scalePercent_; }

private:
    std::map<int, DibImage> pictures_;
    std::map<int, std::uint32_t> checksums_;
    int scalePercent_ = 100;
};

// Shared by the readers of one pack; null stands for the embedded pieces.
using ReaderPiecesHandle = std::shared_ptr<const ReaderPieces>;

// The pieces a handle stands for.
const ReaderPieces& PiecesOf(const ReaderPiecesHandle& handle);
