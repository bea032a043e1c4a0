/*
 * Moves 24-bit DibImage pictures to and from PNG with libpng. SavePng and EncodePng both call
 * WriteRows, which uses libpng's write API either on an open stdio file or through a callback that
 * appends to a byte vector. The caller sizes the row buffer to 3 × width bytes. DecodePng uses
 * libpng's simplified read API to unpack a PNG held in memory straight into a newly created 24-bit
 * image.
 */
#include "image/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// The io pointer is the vector passed to png_set_write_fn, and each chunk libpng emits is appended
// to it.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// Output into memory has nothing to flush.
void NoFlush(png_structp) {}

// libpng reports errors by jumping back to the caller's setjmp; nothing
// with a destructor may live between the two. Into the file, or else into
// `bytes` at the quickest compression.
bool WriteRows(std::FILE* file, std::vector<std::uint8_t>* bytes, const DibImage& image, std::vector<std::uint8_t>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    bool ok = false;
    // setjmp returns 0 on the first pass. After a libpng error, control comes back with a non-zero
    // value, ok stays false, and the structs are still destroyed below.
    if (setjmp(png_jmpbuf(png)) == 0) {
        if (file) {
            png_init_io(png, file);
        } else {
            png_set_write_fn(png, bytes, AppendBytes, NoFlush);
            png_set_compression_level(png, 1);
        }
        // Eight bits per channel, three channels, no alpha, so the alpha plane is not written.
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Bottom-up blue, green, red rows become top-down red, green, blue.
        for (int y = image.Height() - 1; y >= 0; --y) {
            const std::uint8_t* p = image.RowPointer(y);
            for (int x = 0; x < image.Width(); ++x, p += 3) {
                row[3 * static_cast<std::size_t>(x)] = p[2];
                row[3 * static_cast<std::size_t>(x) + 1] = p[1];
                row[3 * static_cast<std::size_t>(x) + 2] = p[0];
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
}

}  // namespace

bool SavePng(const DibImage& image, const std::string& path) {
    // Only 24-bit images are accepted; paletted ones are refused, not converted.
    if (image.IsEmpty() || image.BitsPerPixel() != 24) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::vector<std::uint8_t> row(3 * static_cast<std::size_t>(image.Width()));
    const bool written = WriteRows(file, nullptr, image, row);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    // A failed write or close deletes the partial file.
    std::remove(path.c_str());
    return false;
}

bool EncodePng(const DibImage& image, std::vector<std::uint8_t>& bytes) {
    // Cleared first; after a failed write it may still hold a partial stream.
    bytes.clear();
    if (image.IsEmpty() || image.BitsPerPixel() != 24) return false;
    std::vector<std::uint8_t> row(3 * static_cast<std::size_t>(image.Width()));
    return WriteRows(nullptr, &bytes, image, row);
}

bool DecodePng(const void* bytes, std::size_t size, DibImage& image) {
    // Cleared first, so a failed decode leaves the image empty.
    image.Clear();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, size)) return false;
    // BGR matches the byte order of DibImage's 24-bit pixels, so no channel swapping is needed.
    png.format = PNG_FORMAT_BGR;
    // Format tag 0, not kTypeBmp. A zero size, or a block over the 1 GiB cap, makes Create fail.
    if (!image.Create(png.width, png.height, 24, 0)) {
        png_image_free(&png);
        return false;
    }
    // The image's rows are kept bottom-up, as a negative stride tells libpng.
    const auto stride = -static_cast<png_int_32>(image.RowBytes());
    if (png_image_finish_read(&png, nullptr, image.RowPointer(0), stride, nullptr)) return true;
    image.Clear();
    return false;
}
