// SPDX-License-Identifier: GPL-3.0-or-later
// tarnivel_icon: the program's icon, drawn from its own generator picture (the stator,
// the bar magnet and the coil L1 of the single-phase generator page, menu "1").
//
//   tarnivel_icon OUTDIR NAME [--maskable] SIZE...   writes OUTDIR/SIZExSIZE/apps/NAME.png
//
// --maskable draws the picture inside the middle 80 % of the icon, on the paper colour
// out to the edges, so that a launcher may cut any shape out of it without cutting the
// drawing.
//
// The picture is taken from the page as a headless run draws it, in the colours of the
// start-up scheme, and resampled to each size by averaging the pixels it covers.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/png_writer.h"
#include "platform/screen.h"
#include "shell/startup.h"

namespace tarnivel {
namespace {

// The generator region of the page (inside its frame lines) and the square of the
// icon, centred on the stator; what of the square lies outside the region is paper.
constexpr int kRegionLeft = 2, kRegionRight = 177, kRegionTop = 262, kRegionBottom = 461;
constexpr int kSquareLeft = 0, kSquareTop = 278, kSquareSide = 180;
constexpr int kLargestIcon = 1024;
constexpr double kMaskableSafeShare = 0.8;

// The page after the first revolution of the generator, when it asks "nochmals n/j".
bool drawGeneratorPage() {
    Options options;
    options.headless = true;
    options.keys = "1";
    return runProgram(options, nullptr, runTarnivel) == 0;
}

// The square as RGB pixels, kSquareSide x kSquareSide, on the paper colour.
std::vector<Rgb> generatorSquare(Rgb& paper) {
    const std::vector<std::uint8_t> page = pageRgb(screen());
    const auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kPageWidth + x) * 3;
        return Rgb{page[i], page[i + 1], page[i + 2]};
    };
    paper = at(kRegionLeft, kRegionBottom);
    std::vector<Rgb> square;
    for (int y = kSquareTop; y < kSquareTop + kSquareSide; ++y) {
        for (int x = kSquareLeft; x < kSquareLeft + kSquareSide; ++x) {
            const bool inRegion = x >= kRegionLeft && x <= kRegionRight && y >= kRegionTop && y <= kRegionBottom;
            square.push_back(inRegion ? at(x, y) : paper);
        }
    }
    return square;
}

// Each icon pixel is the average of the square's pixels under it, weighted by how much
// of each it covers: smooth when shrinking, sharp-edged blocks when growing. Ink counts
// as much more as the picture shrinks, so that its one-pixel lines stay visible.
std::vector<std::uint8_t> resample(const std::vector<Rgb>& square, Rgb paper, int size) {
    const double step = static_cast<double>(kSquareSide) / size;
    const double inkWeight = std::max(1.0, step);
    const auto coverage = [&](int target, int source) {
        const double low = std::max(target * step, static_cast<double>(source));
        const double high = std::min((target + 1) * step, source + 1.0);
        return std::max(0.0, high - low);
    };
    std::vector<std::uint8_t> rgb;
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            double r = 0, g = 0, b = 0, weight = 0;
            for (int sy = static_cast<int>(ty * step); sy < std::min(kSquareSide, static_cast<int>((ty + 1) * step) + 1); ++sy) {
                const double wy = coverage(ty, sy);
                for (int sx = static_cast<int>(tx * step); sx < std::min(kSquareSide, static_cast<int>((tx + 1) * step) + 1); ++sx) {
                    const Rgb c = square[sy * kSquareSide + sx];
                    const double w = wy * coverage(tx, sx) * (c == paper ? 1.0 : inkWeight);
                    r += w * c.r;
                    g += w * c.g;
                    b += w * c.b;
                    weight += w;
                }
            }
            for (double channel : {r, g, b}) rgb.push_back(static_cast<std::uint8_t>(channel / weight + 0.5));
        }
    }
    return rgb;
}

// The picture at `inner` pixels, centred on a paper square of `size` pixels.
std::vector<std::uint8_t> centredOnPaper(const std::vector<std::uint8_t>& picture, int inner, Rgb paper, int size) {
    std::vector<std::uint8_t> rgb;
    const int offset = (size - inner) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool inside = x >= offset && x < offset + inner && y >= offset && y < offset + inner;
            const std::size_t i = (static_cast<std::size_t>(y - offset) * inner + (x - offset)) * 3;
            rgb.push_back(inside ? picture[i] : paper.r);
            rgb.push_back(inside ? picture[i + 1] : paper.g);
            rgb.push_back(inside ? picture[i + 2] : paper.b);
        }
    }
    return rgb;
}

std::vector<std::uint8_t> drawIcon(const std::vector<Rgb>& square, Rgb paper, int size, bool maskable) {
    if (!maskable) return resample(square, paper, size);
    const int inner = std::max(1, static_cast<int>(size * kMaskableSafeShare + 0.5));
    return centredOnPaper(resample(square, paper, inner), inner, paper, size);
}

int run(int argc, char** argv) {
    const bool maskable = argc > 3 && std::string_view(argv[3]) == "--maskable";
    if (argc < (maskable ? 5 : 4)) {
        std::cerr << "usage: tarnivel_icon OUTDIR NAME [--maskable] SIZE...\n";
        return 2;
    }
    if (!drawGeneratorPage()) return 1;
    Rgb paper;
    const std::vector<Rgb> square = generatorSquare(paper);
    for (int i = maskable ? 4 : 3; i < argc; ++i) {
        const std::string_view text(argv[i]);
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc{} || end != text.data() + text.size() || size < 1 || size > kLargestIcon) {
            std::cerr << "tarnivel_icon: not a size: '" << text << "'\n";
            return 2;
        }
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / dimensions / "apps";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (std::string(argv[2]) + ".png")).string();
        if (const std::string error = writePngRgb(file, size, size, drawIcon(square, paper, size, maskable)); !error.empty()) {
            std::cerr << "tarnivel_icon: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace tarnivel

int main(int argc, char** argv) { return tarnivel::run(argc, argv); }
