// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/outputs/png_writer.h"
#include "platform/page/screen.h"

namespace tarnivel {
namespace {

// The page's PNG read back as RGB shows every pixel as the learner sees it, and is
// stored as 4-bit palette indices.
TEST(PngWriterTest, APageReadsBackAsItsColoursFromAFourBitPalette) {
    Screen page;
    std::mt19937 random(5);
    for (std::size_t i = 0; i < page.pixels.size(); ++i) {
        page.pixels[i] = static_cast<std::uint8_t>(i % 97 < 40 ? (i / 640) % 16 : random() % 16);
    }
    page.backgroundColour = 7;  // attribute 0 shows as light grey, like attribute 7
    const std::string path = ::testing::TempDir() + "png_writer_test_" + std::to_string(getpid()) + ".png";
    ASSERT_EQ(writePng(path, page), "");

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, static_cast<unsigned>(kPageWidth));
    EXPECT_EQ(image.height, static_cast<unsigned>(kPageHeight));
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    const std::vector<std::uint8_t> expected = pageRgb(page);
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        ASSERT_EQ(rgb[i], expected[i]) << "pixel " << i / 3 % kPageWidth << "," << i / 3 / kPageWidth;
    }

    std::ifstream file(path, std::ios::binary);
    std::vector<char> header(26);
    file.read(header.data(), header.size());
    constexpr int kBitDepthAt = 24, kColourTypeAt = 25;  // in the IHDR chunk after the signature
    EXPECT_EQ(header[kBitDepthAt], 4);
    EXPECT_EQ(header[kColourTypeAt], PNG_COLOR_TYPE_PALETTE);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace tarnivel
