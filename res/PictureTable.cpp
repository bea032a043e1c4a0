/*
 * Finds embedded pictures by id and decodes in-memory BMP files into DibImage. Only uncompressed
 * 24-bit files with positive dimensions and a 40-byte info header are accepted, and every size is
 * checked before the image is created or filled.
 */
#include "res/PictureTable.h"

#include <cstring>


// Made by the build from the files under res/pictures.
extern const EmbeddedPicture kEmbeddedPictures[];
extern const std::size_t kEmbeddedPictureCount;

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    // The bytes are little-endian. The top byte is widened to unsigned first, because shifting a
    // value of 128 or more left by 24 would overflow int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

const EmbeddedPicture* FindEmbeddedPicture(int id) {
    // A linear scan: if an id repeats, the first entry wins.
    for (std::size_t i = 0; i < kEmbeddedPictureCount; ++i) {
        if (kEmbeddedPictures[i].id == id) return &kEmbeddedPictures[i];
    }
    return nullptr;
}

bool DecodeBmp(const std::uint8_t* bytes, std::size_t size, DibImage& image) {
    image.Clear();
    constexpr std::size_t kFileHeader = 14;
    if (!bytes || size < kFileHeader + sizeof(BitmapInfoHeader)) return false;
    if (bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint32_t offset = Le32(bytes + 10);
    BitmapInfoHeader info;
    // The header is copied rather than cast, because it sits at byte 14 with no alignment
    // guarantee.
    std::memcpy(&info, bytes + kFileHeader, sizeof info);
    const bool supported = info.size == 40 && info.planes == 1 && info.compression == 0 &&
                           info.width > 0 && info.height > 0 && info.bitCount == 24;
    // The pixel data must start after both headers and within the file.
    if (!supported || offset < kFileHeader + 40 || offset > size) return false;
    // The file must hold every row before anything is made for them.
    const std::uint64_t rowBytes = (std::uint64_t{static_cast<std::uint32_t>(info.width)} * 24 + 31) / 32 * 4;
    const std::uint64_t pixelBytes = rowBytes * static_cast<std::uint32_t>(info.height);
    // offset <= size was checked above, so this subtraction cannot wrap.
    if (size - offset < pixelBytes || !image.Create(info.width, info.height, info.bitCount, 0)) return false;
    // All rows are copied at once, in the file's row order, starting at row 0's pointer.
    std::memcpy(image.RowPointer(0), bytes + offset, pixelBytes);
    return true;
}

bool LoadEmbeddedPicture(int resourceId, DibImage& image) {
    const EmbeddedPicture* picture = FindEmbeddedPicture(resourceId);
    if (picture) return DecodeBmp(picture->bytes, picture->size, image);
    image.Clear();
    return false;
}

std::size_t EmbeddedPictureCount() { return kEmbeddedPictureCount; }
