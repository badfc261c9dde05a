// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/png_writer.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <functional>

#include "platform/outputs/output_file.h"

namespace tarnivel {

std::vector<std::uint8_t> pageRgb(const Screen& page) {
    std::vector<std::uint8_t> rgb(kPageWidth * kPageHeight * 3);
    const std::array<Rgb, 16> palette = currentPalette(page);
    for (int i = 0; i < kPageWidth * kPageHeight; ++i) {
        const Rgb c = palette[page.pixels[i] & 15];
        rgb[i * 3] = c.r;
        rgb[i * 3 + 1] = c.g;
        rgb[i * 3 + 2] = c.b;
    }
    return rgb;
}

namespace {
// A failed write is reported once by the caller, not also by libpng on standard error.
void quietPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietPngWarning(png_structp, png_const_charp) {}

// Encodes a picture into the open file, encode setting the header and writing the rows;
// false if libpng or a write failed.
bool encodePng(std::FILE* file, const std::function<void(png_structp, png_infop)>& encode) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPngError, quietPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    encode(png, info);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The page's attributes packed two to a byte, first pixel in the high half.
std::vector<std::uint8_t> packedAttributes(const Screen& page) {
    std::vector<std::uint8_t> packed(kPageWidth * kPageHeight / 2);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        packed[i] = static_cast<std::uint8_t>((page.pixels[2 * i] & 15) << 4 | (page.pixels[2 * i + 1] & 15));
    }
    return packed;
}
}  // namespace

namespace {
std::string writeTrueColour(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bytes,
                            int colourType, int bytesPerPixel) {
    return writeOutputFile(path, [&](std::FILE* file) {
        return encodePng(file, [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            for (int y = 0; y < height; ++y) {
                png_write_row(png, const_cast<png_bytep>(bytes.data() +
                                                         static_cast<std::size_t>(y) * width * bytesPerPixel));
            }
        });
    });
}
}  // namespace

std::string writePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    return writeTrueColour(path, width, height, rgb, PNG_COLOR_TYPE_RGB, 3);
}

std::string writePngRgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    return writeTrueColour(path, width, height, rgba, PNG_COLOR_TYPE_RGBA, 4);
}

// The page as it is kept: 4-bit attributes, with the 16 colours as they show now for a
// palette. Rows go unfiltered at zlib's fastest level: on pages of few colours in long
// runs that is several times faster than RGB and still smaller.
std::string writePng(const std::string& path, const Screen& page) {
    const std::vector<std::uint8_t> packed = packedAttributes(page);
    const std::array<Rgb, 16> colours = currentPalette(page);
    return writeOutputFile(path, [&](std::FILE* file) {
        return encodePng(file, [&](png_structp png, png_infop info) {
            constexpr int kBitsPerPixel = 4;
            png_set_IHDR(png, info, kPageWidth, kPageHeight, kBitsPerPixel, PNG_COLOR_TYPE_PALETTE,
                         PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            std::array<png_color, 16> palette;
            for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = {colours[i].r, colours[i].g, colours[i].b};
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
            png_set_compression_level(png, 1);
            png_write_info(png, info);
            for (int y = 0; y < kPageHeight; ++y) {
                png_write_row(png, packed.data() + static_cast<std::size_t>(y) * kPageWidth / 2);
            }
        });
    });
}

}  // namespace tarnivel
