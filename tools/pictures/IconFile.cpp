/*
 * Builds the bytes of a Windows .ico file: a 6-byte header, one 16-byte directory entry per image,
 * then each image as a 40-byte bitmap header, 24-bit colour rows and a 1-bit mask. Every image
 * body is built before the directory, so each entry can state its body's size and offset; Put16
 * and Put32 write all numbers little-endian.
 */
#include "tools/pictures/IconFile.h"

#include "image/Raster.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows are padded to a multiple of 4 bytes: 16 pixels at 24 bits are 384 bits, giving 48 bytes,
// and a 16- or 32-pixel mask row gives 4.
std::size_t RowBytes(int bits) { return static_cast<std::size_t>((bits + 31) / 32 * 4); }

// The bitmap header (height doubled for the mask), the colour rows and the
// mask rows, both bottom-up.
std::vector<std::uint8_t> IconImage(const DibImage& image, ColorRef transparent) {
    const int w = image.Width(), h = image.Height();
    const std::size_t colourRow = RowBytes(24 * w), maskRow = RowBytes(w);
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(w));
    // The height counts colour rows and mask rows together.
    Put32(out, static_cast<std::uint32_t>(2 * h));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    // For a 32-pixel image, (96 + 4) * 32 = 3200 bytes follow the 40-byte header.
    Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * static_cast<std::size_t>(h)));
    // Resolutions and palette counts, all zero.
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        std::size_t written = 0;
        for (int x = 0; x < w; ++x, written += 3) {
            const ColorRef c = RasterGet(image, x, y);
            const bool clear = c == transparent;
            // Bytes go out blue, green, red; transparent pixels are written black and left to the
            // mask.
            out.push_back(static_cast<std::uint8_t>(clear ? 0 : BlueOf(c)));
            out.push_back(static_cast<std::uint8_t>(clear ? 0 : GreenOf(c)));
            out.push_back(static_cast<std::uint8_t>(clear ? 0 : RedOf(c)));
        }
        // Pads the row from its 3 * w bytes up to colourRow.
        out.resize(out.size() + colourRow - written);
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow);
        for (int x = 0; x < w; ++x) {
            // A set bit marks a transparent pixel, the leftmost pixel in the top bit: x = 9 sets
            // 0x40 in byte 1.
            if (RasterGet(image, x, y) == transparent) row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> IconFileBytes(const std::vector<DibImage>& images, ColorRef transparent) {
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const DibImage& image : images) bodies.push_back(IconImage(image, transparent));
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(images.size()));
    // Image data starts past the header and directory: with a 32- and a 16-pixel image the first
    // body is at 38 and the second at 38 + 3240 = 3278.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height take one byte each; the colour count and reserved byte are 0.
        out.push_back(static_cast<std::uint8_t>(images[i].Width()));
        out.push_back(static_cast<std::uint8_t>(images[i].Height()));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 24);
        Put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}
