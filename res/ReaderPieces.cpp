/*
 * Looks up the reader's pieces in a user's pack first, falling back to the embedded picture or
 * checksum for any id or position missing from the pack's maps. PiecesOf maps a null handle to a
 * default-built instance with empty maps and a scale of 100.
 */
#include "res/ReaderPieces.h"

#include "res/DialogChecksums.h"
#include "res/PictureTable.h"

ReaderPieces::ReaderPieces(std::map<int, DibImage> pictures, std::map<int, std::uint32_t> checksums, int scalePercent)
    : pictures_(std::move(pictures)), checksums_(std::move(checksums)), scalePercent_(scalePercent) {}

bool ReaderPieces::Picture(int id, DibImage& image) const {
    const auto packed = pictures_.find(id);
    if (packed == pictures_.end()) return LoadEmbeddedPicture(id, image);
    image = packed->second;
    return true;
}

std::uint32_t ReaderPieces::DialogChecksum(int position) const {
    const auto packed = checksums_.find(position);
    if (packed != checksums_.end()) return packed->second;
    // With no pack entry, kAdjustPlusPosition gets the plus checksum and every other position gets
    // the minus one.
    return position == kAdjustPlusPosition ? kAdjustPlusChecksum : kAdjustMinusChecksum;
}

const ReaderPieces& PiecesOf(const ReaderPiecesHandle& handle) {
    static const ReaderPieces kEmbedded;
    return handle ? *handle : kEmbedded;
}
