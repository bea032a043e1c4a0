/*
 * Declares the bitmap types. BitmapInfoHeader mirrors the BMP info header byte for byte. DibImage
 * keeps that header alongside one block of header, palette and pixel bytes, plus a separate alpha
 * plane, and DibImageBmp is a non-owning view used to write that block as a BMP file. Rotation is
 * the coordinate map RotateBy uses to fill a turned copy. An image either owns its block in its
 * own vector or points at another image's block as a shared view, and views refuse Clear, Create
 * and assignment.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/Colour.h"

class DibFile;

// The 40-byte BMP information header, laid out as in the file.
struct BitmapInfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};
// RefreshBlockHeader copies exactly 40 bytes from this struct, so it must have no padding.
static_assert(sizeof(BitmapInfoHeader) == 40);

// Where RotateBy takes each pixel of the turned picture from: the turned
// picture's size and, for each of its pixels, the source pixel (both counted
// from the bottom row; the source pixel may lie outside the source).
class Rotation {
public:
    Rotation(float angle, int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Undoes the turn: it shifts by the box corner, applies the inverse rotation, then subtracts
    // 0.5 and truncates toward zero.
    void SourceOf(int x, int y, int& sourceX, int& sourceY) const {
        const double tx = left_ + x;
        const double ty = top_ + y;
        sourceX = static_cast<int>(tx * c_ + ty * s_ - 0.5);
        sourceY = static_cast<int>(ty * c_ - tx * s_ - 0.5);
    }

private:
    // Cosine and sine of the angle with its sign flipped, in radians.
    double c_ = 1, s_ = 0;
    // left_ and top_ are the box's lowest corner, 0 or below.
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// In-memory device-independent bitmap: header, palette and bottom-up rows in
// one block. Pixel coordinates count y from the bottom row.
class DibImage {
public:
    // The only type Encode accepts.
    static constexpr std::uint32_t kTypeBmp = 1;

    DibImage() : DibImage(0) {}
    explicit DibImage(std::uint32_t type);
    virtual ~DibImage();
    DibImage(const DibImage& other);
    DibImage& operator=(const DibImage& other);
    DibImage(DibImage&& other) noexcept;
    DibImage& operator=(DibImage&& other) noexcept;

    bool Clear();
    std::uint8_t* Create(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel,
                         std::uint32_t type);
    bool TakeOver(DibImage& other);

    bool IsEmpty() const { return block_ == nullptr; }
    int Width() const { return head_.width; }
    int Height() const { return head_.height; }
    int BitsPerPixel() const { return head_.bitCount; }
    std::uint32_t RowBytes() const { return rowBytes_; }
    std::uint32_t FormatTag() const { return type_; }
    const BitmapInfoHeader& Header() const { return head_; }
    // The block starts at the info header; the 14-byte file header is added only by EncodeBmp.
    const std::uint8_t* Block() const { return block_; }
    std::size_t BlockSize() const;

    std::uint8_t* RowPointer(int row);
    const std::uint8_t* RowPointer(int row) const;

    RgbQuad PixelColour(int x, int y, bool withAlpha = false) const;
    void SetPixelColour(int x, int y, RgbQuad colour, bool setAlpha = false);
    void SetPixelColour(int x, int y, ColorRef colour);
    std::uint8_t PixelIndex(int x, int y) const;
    void StorePixelIndex(int x, int y, std::uint8_t index);

    bool HasPalette() const { return head_.clrUsed != 0; }
    RgbQuad* Palette();
    const RgbQuad* Palette() const;
    std::uint32_t PaletteBytes() const { return head_.clrUsed * 4; }
    RgbQuad PaletteEntry(std::uint32_t index) const;
    void SetPaletteEntries(const RgbQuad* entries, std::uint32_t count);
    std::uint8_t NearestPaletteIndex(RgbQuad colour);

    void AlphaCreate();
    void AlphaDelete();
    void AlphaClear();
    bool HasAlpha() const { return !alpha_.empty(); }
    void AlphaSet(int x, int y, std::uint8_t value);
    std::uint8_t AlphaGet(int x, int y) const;

    void SetBackgroundIndex(int index) { backgroundIndex_ = index; }
    void SetBackgroundColour(RgbQuad colour) { backgroundColour_ = colour; }
    // Percentage of rows filled by the latest RotateBy.
    int Progress() const { return progress_; }
    void SetEscape(bool escape) { escape_ = escape; }

    bool RotateBy(float angle, DibImage* destination = nullptr);

    bool Encode(DibFile* file, std::uint32_t type);
    bool SaveToFile(const char* path, std::uint32_t type);
    const std::string& LastError() const { return lastError_; }

protected:
    // A view over another image's buffers; it never frees them.
    DibImage(const DibImage& source, bool sharedView);
    // Messages are cut to 255 characters.
    void SetLastError(const std::string& text) { lastError_ = text.substr(0, 255); }
    std::uint8_t* MutableBlock() { return block_; }
    void RefreshBlockHeader();

private:
    bool Contains(int x, int y) const;
    std::uint8_t* PixelBytes() const;
    void CopyFrom(const DibImage& other);
    void MoveFrom(DibImage& other) noexcept;

    // The working header; the copy inside the block is updated only by RefreshBlockHeader.
    BitmapInfoHeader head_;
    // Bytes per row, padded to a multiple of 4.
    std::uint32_t rowBytes_ = 0;
    std::uint32_t type_ = 0;
    std::vector<std::uint8_t> ownBlock_;
    // Points into ownBlock_, or into another image's storage when sharedView_ is set; null means
    // empty.
    std::uint8_t* block_ = nullptr;
    bool sharedView_ = false;
    // Empty when there is no alpha plane; HasAlpha tests exactly that.
    std::vector<std::uint8_t> alpha_;
    std::string lastError_;
    int progress_ = 0;
    bool escape_ = false;
    // -1 means unset, and then reads outside the image fall back to pixel (0, 0).
    int backgroundIndex_ = -1;
    RgbQuad backgroundColour_;
    // Last NearestPaletteIndex query and its answer.
    bool nearestValid_ = false;
    RgbQuad nearestColour_;
    std::uint8_t nearestIndex_ = 0;
};

// Writes a DibImage as a standard uncompressed Windows BMP file.
class DibImageBmp : public DibImage {
public:
    // The view points into source's buffer, so it must not outlive source or be used after source
    // reallocates its block.
    explicit DibImageBmp(const DibImage& source) : DibImage(source, true) {}
    bool EncodeBmp(DibFile* file);
};
