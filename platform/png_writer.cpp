/*
 * Turns a page of colour attributes into RGB bytes and encodes them as a PNG through libpng. A
 * page goes through the palette first and then takes the same path as ready-made RGB data. The
 * encoder runs as a callback on the file that writeOutputFile hands it, and reports failure by
 * returning false; the string callers get back is writeOutputFile's own result.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>

#include "platform/output_file.h"

namespace tarnivel {

// The palette is looked up once for the whole page, with attribute 0 already resolved to the
// background register. The result is packed row by row, three bytes a pixel, without padding.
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

// Encodes the pixels into the open file; false if libpng or a write failed.
bool encodePngRgb(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPngError, quietPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also covers a write struct whose info struct could not be created; destroying accepts null
    // pointers.
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // quietPngError jumps back here, so this must precede the calls below that can fail. Neither
    // pointer changes after this point, so both are still valid for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // The cast makes the whole offset size_t arithmetic; rgb must hold width * height * 3
        // bytes.
        png_write_row(png, const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(y) * width * 3));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

std::string writePngRgb(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgb) {
    return writeOutputFile(path, [&](std::FILE* file) { return encodePngRgb(file, width, height, rgb); });
}

std::string writePng(const std::string& path, const Screen& page) {
    return writePngRgb(path, kPageWidth, kPageHeight, pageRgb(page));
}

}  // namespace tarnivel
