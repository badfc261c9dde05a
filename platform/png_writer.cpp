#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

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

std::string writePngRgb(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgb) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return "cannot write " + path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return "cannot start PNG output";
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "error while writing " + path;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(y) * width * 3));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {};
}

std::string writePng(const std::string& path, const Screen& page) {
    return writePngRgb(path, kPageWidth, kPageHeight, pageRgb(page));
}

}  // namespace tarnivel
