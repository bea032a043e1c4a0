/*
 * Implements the in-memory bitmap: one contiguous block holds the 40-byte info header, then the
 * palette, then the pixel rows bottom row first, and a separate per-pixel alpha plane sits beside
 * it. Create sizes and zeroes the block and fills head_, which stays the working header;
 * RefreshBlockHeader copies it into the block, and EncodeBmp calls it before writing. Pixel reads
 * and writes go through Contains and RowPointer, and reads outside the picture are answered from
 * the background settings. RotateBy fills a new image using Rotation and hands it over with
 * TakeOver. Encode writes BMP through a DibImageBmp view that shares this image's block.
 */
#include "image/DibImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "image/DibFile.h"

namespace {

// Size of BitmapInfoHeader: the palette starts this many bytes into the block, and
// RefreshBlockHeader copies exactly this much.
constexpr std::uint32_t kHeaderSize = 40;
// Largest pixel block we agree to hold; far above any screen capture.
constexpr std::uint64_t kMaxBlockBytes = 1ull << 30;
// 96 dots per inch as pixels per metre: floor(96 * 10000 / 254 + 0.5).
constexpr std::int32_t kPixelsPerMetre = 3780;

// Rounds a requested depth up to a supported one, and anything above 8 becomes 24: 2 gives 4, 16
// or 32 give 24, and 0 gives 1.
std::uint32_t NormalisedBits(std::uint32_t bits) {
    if (bits <= 1) return 1;
    if (bits <= 4) return 4;
    if (bits <= 8) return 8;
    return 24;
}

// Depths below 24 get a full palette of 2^bits entries, so 1 gives 2, 4 gives 16 and 8 gives 256;
// 24-bit pixels hold their own colour and get no palette.
std::uint32_t PaletteEntriesFor(std::uint32_t bits) {
    return bits == 24 ? 0 : (1u << bits);
}

// Least significant byte first, the byte order BMP fields use.
void PutLe16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void PutLe32(std::uint8_t* p, std::uint32_t v) {
    PutLe16(p, v & 0xFFFF);
    PutLe16(p + 2, v >> 16);
}

}  // namespace

DibImage::DibImage(std::uint32_t type) : type_(type) {
    head_.xPelsPerMeter = kPixelsPerMetre;
    head_.yPelsPerMeter = kPixelsPerMetre;
}

// Copies the header and the block pointer but not ownBlock_, so the view reads and writes the
// source's bytes without owning them.
DibImage::DibImage(const DibImage& source, bool sharedView)
    : head_(source.head_),
      rowBytes_(source.rowBytes_),
      type_(source.type_),
      block_(source.block_),
      sharedView_(sharedView) {}

DibImage::~DibImage() = default;

DibImage::DibImage(const DibImage& other) { CopyFrom(other); }

// A shared view keeps its contents, because it has no storage of its own to fill.
DibImage& DibImage::operator=(const DibImage& other) {
    if (this != &other && !sharedView_) CopyFrom(other);
    return *this;
}

DibImage::DibImage(DibImage&& other) noexcept { MoveFrom(other); }

DibImage& DibImage::operator=(DibImage&& other) noexcept {
    if (this != &other && !sharedView_) MoveFrom(other);
    return *this;
}

// Deep copy: the block is duplicated into ownBlock_, so the result owns its bytes even when other
// is a view. progress_ and escape_ are not copied, and the nearest-colour cache starts empty.
void DibImage::CopyFrom(const DibImage& other) {
    head_ = other.head_;
    rowBytes_ = other.rowBytes_;
    type_ = other.type_;
    if (other.block_) {
        ownBlock_.assign(other.block_, other.block_ + other.BlockSize());
        block_ = ownBlock_.data();
    } else {
        ownBlock_.clear();
        block_ = nullptr;
    }
    sharedView_ = false;
    alpha_ = other.alpha_;
    lastError_ = other.lastError_;
    backgroundIndex_ = other.backgroundIndex_;
    backgroundColour_ = other.backgroundColour_;
    nearestValid_ = false;
}

void DibImage::MoveFrom(DibImage& other) noexcept {
    // A view does not own its block, so its bytes are copied rather than taken, and the view is
    // left as it was.
    if (other.sharedView_) {
        CopyFrom(other);
        return;
    }
    head_ = other.head_;
    rowBytes_ = other.rowBytes_;
    type_ = other.type_;
    // A moved vector keeps its buffer, so block_ points at the same bytes it did in other.
    ownBlock_ = std::move(other.ownBlock_);
    block_ = ownBlock_.empty() ? nullptr : ownBlock_.data();
    sharedView_ = false;
    alpha_ = std::move(other.alpha_);
    lastError_ = std::move(other.lastError_);
    backgroundIndex_ = other.backgroundIndex_;
    backgroundColour_ = other.backgroundColour_;
    nearestValid_ = false;
    // Leaves other as an empty image with the default resolution.
    other.ownBlock_.clear();
    other.block_ = nullptr;
    other.head_ = BitmapInfoHeader{};
    other.head_.xPelsPerMeter = other.head_.yPelsPerMeter = kPixelsPerMetre;
    other.rowBytes_ = 0;
    other.alpha_.clear();
}

bool DibImage::Clear() {
    // A view may not drop the block it borrows.
    if (sharedView_) return false;
    ownBlock_.clear();
    ownBlock_.shrink_to_fit();
    block_ = nullptr;
    // An empty image has no size either, so nothing reads pixels it lacks;
    // the resolution stays for the next picture.
    const BitmapInfoHeader kept = head_;
    head_ = BitmapInfoHeader{};
    head_.xPelsPerMeter = kept.xPelsPerMeter;
    head_.yPelsPerMeter = kept.yPelsPerMeter;
    rowBytes_ = 0;
    alpha_.clear();
    nearestValid_ = false;
    return true;
}

std::size_t DibImage::BlockSize() const {
    // Counts header, palette and pixels, which is the span Block() points at; an empty image
    // reports 0 whatever head_ holds.
    if (!block_) return 0;
    return kHeaderSize + PaletteBytes() + static_cast<std::size_t>(head_.sizeImage);
}

std::uint8_t* DibImage::Create(std::uint32_t width, std::uint32_t height,
                               std::uint32_t bitsPerPixel, std::uint32_t type) {
    // A picture made again keeps its block's memory: the next one of its
    // size needs none to be found and faulted in.
    std::vector<std::uint8_t> block = std::move(ownBlock_);
    // Clear fails only on a shared view; the moved-out buffer is put back so the view is
    // unchanged.
    if (!Clear()) {
        ownBlock_ = std::move(block);
        return nullptr;
    }
    // This check runs after Clear, so a zero size leaves the image empty, and the old buffer is
    // freed with the local vector.
    if (width == 0 || height == 0) {
        SetLastError("DibImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    const std::uint32_t bits = NormalisedBits(bitsPerPixel);
    const std::uint32_t entries = PaletteEntriesFor(bits);
    // Rows are padded to whole 32-bit words. Width 5 at 24 bits is 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes; width 10 at 1 bit needs 4 bytes. The 64-bit arithmetic keeps large widths
    // from wrapping before the limit check.
    const std::uint64_t rowBytes = ((std::uint64_t{width} * bits + 31) / 32) * 4;
    const std::uint64_t imageSize = rowBytes * height;
    const std::uint64_t blockSize = kHeaderSize + 4ull * entries + imageSize;
    // Sizes above the int32 range would turn negative in head_, and under the 1 GiB cap every size
    // stored below fits in 32 bits.
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || blockSize > kMaxBlockBytes) {
        SetLastError("DibImage::Create can't allocate memory");
        return nullptr;
    }
    try {
        // assign reuses the moved-in buffer's capacity when it is large enough and zeroes every
        // byte, so pixels start as index 0, or as black in a 24-bit image.
        block.assign(static_cast<std::size_t>(blockSize), 0);
    } catch (const std::bad_alloc&) {
        SetLastError("DibImage::Create can't allocate memory");
        return nullptr;
    }
    ownBlock_ = std::move(block);
    head_.size = kHeaderSize;
    head_.width = static_cast<std::int32_t>(width);
    head_.height = static_cast<std::int32_t>(height);
    head_.planes = 1;
    head_.bitCount = static_cast<std::uint16_t>(bits);
    head_.compression = 0;
    head_.sizeImage = static_cast<std::uint32_t>(imageSize);
    // clrUsed doubles as the palette flag, because HasPalette and PaletteBytes read it.
    head_.clrUsed = entries;
    head_.clrImportant = 0;
    rowBytes_ = static_cast<std::uint32_t>(rowBytes);
    type_ = type;
    block_ = ownBlock_.data();
    // Puts the new header into the block; the caller receives the block start, not the first
    // pixel.
    RefreshBlockHeader();
    return block_;
}

// Later changes to head_ reach the block only when this runs again.
void DibImage::RefreshBlockHeader() {
    if (block_) std::memcpy(block_, &head_, kHeaderSize);
}

// Clears this, moves other's contents in and empties other. It fails without touching other when
// this is a view; when other is a view, its bytes are copied and other keeps them.
bool DibImage::TakeOver(DibImage& other) {
    if (this == &other) return true;
    if (!Clear()) return false;
    MoveFrom(other);
    other.Clear();
    return true;
}

std::uint8_t* DibImage::PixelBytes() const {
    return block_ ? block_ + kHeaderSize + PaletteBytes() : nullptr;
}

// Row 0 is the first row stored, which is the bottom of the picture; rows out of range give null.
std::uint8_t* DibImage::RowPointer(int row) {
    if (!block_ || row < 0 || row >= head_.height) return nullptr;
    return PixelBytes() + static_cast<std::size_t>(row) * rowBytes_;
}

const std::uint8_t* DibImage::RowPointer(int row) const {
    return const_cast<DibImage*>(this)->RowPointer(row);
}

bool DibImage::Contains(int x, int y) const {
    return block_ && x >= 0 && y >= 0 && x < head_.width && y < head_.height;
}

RgbQuad* DibImage::Palette() {
    return block_ && HasPalette() ? reinterpret_cast<RgbQuad*>(block_ + kHeaderSize) : nullptr;
}

const RgbQuad* DibImage::Palette() const { return const_cast<DibImage*>(this)->Palette(); }

RgbQuad DibImage::PaletteEntry(std::uint32_t index) const {
    const RgbQuad* palette = Palette();
    // An index at or beyond clrUsed, or an image without a palette, gives a zeroed entry.
    return palette && index < head_.clrUsed ? palette[index] : RgbQuad{};
}

void DibImage::SetPaletteEntries(const RgbQuad* entries, std::uint32_t count) {
    RgbQuad* palette = Palette();
    if (!palette || !entries) return;
    // Copies at most clrUsed entries, so a longer list is cut short. The nearest-colour cache is
    // reset because the palette it was built from has changed.
    std::memcpy(palette, entries, 4 * std::min(count, head_.clrUsed));
    nearestValid_ = false;
}

std::uint8_t DibImage::PixelIndex(int x, int y) const {
    if (!block_ || !HasPalette()) return 0;
    if (!Contains(x, y)) {
        // Outside the image, the background index answers when one is set; otherwise the first
        // byte of pixel data is returned.
        if (backgroundIndex_ >= 0) return static_cast<std::uint8_t>(backgroundIndex_);
        return *PixelBytes();
    }
    const std::uint8_t* row = RowPointer(y);
    switch (head_.bitCount) {
        case 8:
            return row[x];
        case 4: {
            // Two pixels share a byte, and even x takes the high nibble: x = 5 reads the low
            // nibble of byte 2.
            const std::uint8_t b = row[x >> 1];
            return (x & 1) ? (b & 0x0F) : (b >> 4);
        }
        default:
            // The leftmost pixel is the most significant bit: x = 10 reads bit 5 of byte 1.
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
}

void DibImage::StorePixelIndex(int x, int y, std::uint8_t index) {
    // Writes outside the image or into a 24-bit image are ignored. The index is cut to the pixel
    // width, so 17 stored at 4 bits becomes 1.
    if (!HasPalette() || !Contains(x, y)) return;
    std::uint8_t* row = RowPointer(y);
    switch (head_.bitCount) {
        case 8:
            row[x] = index;
            break;
        case 4: {
            std::uint8_t& b = row[x >> 1];
            b = (x & 1) ? ((b & 0xF0) | (index & 0x0F))
                        : static_cast<std::uint8_t>((b & 0x0F) | (index << 4));
            break;
        }
        default: {
            std::uint8_t& b = row[x >> 3];
            const std::uint8_t mask = static_cast<std::uint8_t>(1u << (7 - (x & 7)));
            b = (index & 1) ? (b | mask) : (b & ~mask);
        }
    }
}

RgbQuad DibImage::PixelColour(int x, int y, bool withAlpha) const {
    if (!block_) return RgbQuad{};
    if (!Contains(x, y)) {
        // With no background index, points outside the image take pixel (0, 0), which exists
        // because Create refuses empty sizes. A 24-bit image uses backgroundColour_ only once a
        // background index of 0 or more is set.
        if (backgroundIndex_ < 0) return PixelColour(0, 0, withAlpha);
        if (HasPalette()) return PaletteEntry(static_cast<std::uint32_t>(backgroundIndex_));
        return backgroundColour_;
    }
    RgbQuad colour;
    if (HasPalette()) {
        colour = PaletteEntry(PixelIndex(x, y));
    } else {
        const std::uint8_t* p = RowPointer(y) + 3 * x;
        // 24-bit rows hold blue, green, red with no alpha byte, so reserved starts at 0.
        colour = RgbQuad{p[0], p[1], p[2], 0};
    }
    if (withAlpha && HasAlpha()) colour.reserved = AlphaGet(x, y);
    return colour;
}

void DibImage::SetPixelColour(int x, int y, RgbQuad colour, bool setAlpha) {
    if (!Contains(x, y)) return;
    if (HasPalette()) {
        // A paletted image stores the closest palette entry, so the colour read back may differ
        // from the one written.
        StorePixelIndex(x, y, NearestPaletteIndex(colour));
    } else {
        std::uint8_t* p = RowPointer(y) + 3 * x;
        p[0] = colour.blue;
        p[1] = colour.green;
        p[2] = colour.red;
    }
    if (setAlpha) AlphaSet(x, y, colour.reserved);
}

void DibImage::SetPixelColour(int x, int y, ColorRef colour) {
    // Alpha is left untouched, since setAlpha takes its default.
    SetPixelColour(x, y, QuadFromColorRef(colour));
}

std::uint8_t DibImage::NearestPaletteIndex(RgbQuad colour) {
    const RgbQuad* palette = Palette();
    if (!palette) return 0;
    // Only the last colour looked up is remembered. SetPaletteEntries, Clear, copying and moving
    // reset it; writes made through Palette() do not.
    if (nearestValid_ && nearestColour_ == colour) return nearestIndex_;
    // A non-zero clrImportant limits the search to that many leading entries.
    const std::uint32_t n = head_.clrImportant ? head_.clrImportant : head_.clrUsed;
    // This is above the largest possible squared distance, 3 × 255² = 195075, so entry 0 is always
    // taken first.
    long best = 200000;
    std::uint8_t answer = 0;
    for (std::uint32_t i = 0; i < n && i < head_.clrUsed; ++i) {
        const long db = palette[i].blue - colour.blue;
        const long dg = palette[i].green - colour.green;
        const long dr = palette[i].red - colour.red;
        const long distance = db * db + dg * dg + dr * dr;
        // Strict < keeps the lowest index among equally close entries.
        if (distance < best) {
            best = distance;
            answer = static_cast<std::uint8_t>(i);
            if (distance == 0) break;
        }
    }
    nearestColour_ = colour;
    nearestIndex_ = answer;
    nearestValid_ = true;
    return answer;
}

void DibImage::AlphaCreate() {
    // One byte per pixel, width bytes per row with no padding, bottom row first like the pixels;
    // every byte starts at 255.
    if (block_) alpha_.assign(static_cast<std::size_t>(head_.width) * head_.height, 255);
}

void DibImage::AlphaDelete() { alpha_.clear(); }

void DibImage::AlphaClear() { std::fill(alpha_.begin(), alpha_.end(), 0); }

void DibImage::AlphaSet(int x, int y, std::uint8_t value) {
    if (HasAlpha() && Contains(x, y)) alpha_[static_cast<std::size_t>(y) * head_.width + x] = value;
}

std::uint8_t DibImage::AlphaGet(int x, int y) const {
    if (!HasAlpha() || !Contains(x, y)) return 0;
    return alpha_[static_cast<std::size_t>(y) * head_.width + x];
}

Rotation::Rotation(float angle, int w, int h) {
    const float halfPi = 1.57079632679489661923f;
    // Degrees become radians with the sign flipped. The bounding box of the turned corners
    // follows, and (0, 0) counts through the zero start values. At angle 0 a 4 × 3 image reaches
    // (4, 3), so it becomes 4 + 2 - 0 = 6 wide and 5 high. SourceOf then maps new columns 0 and 1
    // to source column 0, and column 5 to source column 4, which is outside the source.
    const double a = -static_cast<double>(angle) * static_cast<double>(halfPi) / 90.0;
    c_ = std::cos(a);
    s_ = std::sin(a);
    const double corners[3][2] = {{double(w), 0.0}, {0.0, double(h)}, {double(w - 1), double(h)}};
    int right = 0, bottom = 0;
    for (const auto& p : corners) {
        const int mx = static_cast<int>(std::floor(p[0] * c_ - p[1] * s_));
        const int my = static_cast<int>(std::floor(p[0] * s_ + p[1] * c_));
        left_ = std::min(left_, mx);
        right = std::max(right, mx);
        top_ = std::min(top_, my);
        bottom = std::max(bottom, my);
    }
    width_ = right + 2 - left_;
    height_ = bottom + 2 - top_;
}

bool DibImage::RotateBy(float angle, DibImage* destination) {
    if (!block_) return false;
    const Rotation turn(angle, head_.width, head_.height);
    const int newWidth = turn.Width();
    const int newHeight = turn.Height();

    DibImage rotated(type_);
    // bitCount is already 1, 4, 8 or 24, so the turned image keeps the depth and the palette size.
    if (!rotated.Create(newWidth, newHeight, head_.bitCount, type_)) {
        SetLastError(rotated.LastError());
        return false;
    }
    // The turned image starts with the default resolution, so the source's resolution is carried
    // over.
    rotated.head_.xPelsPerMeter = head_.xPelsPerMeter;
    rotated.head_.yPelsPerMeter = head_.yPelsPerMeter;
    rotated.SetPaletteEntries(Palette(), head_.clrUsed);
    rotated.backgroundIndex_ = backgroundIndex_;
    rotated.backgroundColour_ = backgroundColour_;
    if (HasAlpha()) rotated.AlphaCreate();

    // The loops run one past the last row and column, and those writes fall outside rotated and
    // are dropped. The escape flag is checked once per row, and whatever has been filled by then
    // still replaces the target.
    for (int ny = 0; ny <= newHeight && !escape_; ++ny) {
        progress_ = 100 * ny / newHeight;
        for (int nx = 0; nx <= newWidth; ++nx) {
            int x0 = 0, y0 = 0;
            turn.SourceOf(nx, ny, x0, y0);
            if (HasPalette()) {
                // Both images share one palette, so indexes copy directly; points outside the
                // source get the background through PixelIndex.
                rotated.StorePixelIndex(nx, ny, PixelIndex(x0, y0));
            } else {
                rotated.SetPixelColour(nx, ny, PixelColour(x0, y0));
            }
            if (HasAlpha()) rotated.AlphaSet(nx, ny, AlphaGet(x0, y0));
        }
    }
    // With no destination this image is replaced; TakeOver fails if the target is a shared view.
    DibImage& target = destination ? *destination : *this;
    return target.TakeOver(rotated);
}

bool DibImage::Encode(DibFile* file, std::uint32_t type) {
    if (type != kTypeBmp) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    // The view shares this image's block, so its header refresh lands here as well; its error text
    // is copied back.
    DibImageBmp view(*this);
    if (view.EncodeBmp(file)) return true;
    SetLastError(view.LastError());
    return false;
}

bool DibImage::SaveToFile(const char* path, std::uint32_t type) {
    DibStdioFile file;
    if (!path || !file.Open(path, "wb")) {
        SetLastError("can't open file");
        return false;
    }
    const bool encoded = Encode(&file, type);
    // A failed close loses buffered bytes: that is a failed save too.
    const bool closed = file.Close();
    // An encoding error keeps its own message; this one is set only when closing fails after a
    // good encode.
    if (encoded && !closed) SetLastError("can't write file");
    return encoded && closed;
}

bool DibImageBmp::EncodeBmp(DibFile* file) {
    if (!file) {
        SetLastError("null file handler");
        return false;
    }
    if (IsEmpty()) {
        SetLastError("null image!!!");
        return false;
    }
    // Pixels start after the 14-byte file header, the 40-byte info header and the palette: 1078
    // for 8 bits with 256 entries, 54 for 24 bits.
    const std::uint32_t offset = 14 + 40 + PaletteBytes();
    std::uint8_t fileHeader[14] = {};
    // The BMP signature, stored as the bytes 'B', 'M'. Bytes 6 to 9 stay zero, and bytes 10 to 13
    // hold the pixel offset.
    PutLe16(fileHeader, 0x4D42);
    PutLe32(fileHeader + 2, offset + Header().sizeImage);
    PutLe32(fileHeader + 10, offset);
    RefreshBlockHeader();
    // Each Write asks for one item of the full size, so a short write counts as a failure.
    if (file->Write(fileHeader, sizeof fileHeader, 1) != 1 ||
        file->Write(Block(), BlockSize(), 1) != 1) {
        SetLastError("can't write file");
        return false;
    }
    return true;
}
