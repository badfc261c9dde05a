// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// tarnivel_icon: the program's icon as PNG files, drawn at each size (platform/backends/icon.h).
//
//   tarnivel_icon [--maskable] OUTDIR NAME SIZE...   writes OUTDIR/SIZExSIZE/apps/NAME.png
//
// --maskable: an opaque tile in the page colour with the drawing inside its central
// 80 %, for launchers that cut icons to their own shape (a web app manifest's
// "maskable" icons); without it the tile is transparent.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/backends/icon.h"
#include "platform/outputs/png_writer.h"

namespace tarnivel {
namespace {

constexpr int kLargestIcon = 1024;
constexpr std::string_view kUsage = "usage: tarnivel_icon [--maskable] OUTDIR NAME SIZE...\n";

bool parseSize(std::string_view text, int& size) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    return ec == std::errc{} && end == text.data() + text.size() && size >= 1 && size <= kLargestIcon;
}

int run(int argc, char** argv) {
    int first = 1;
    IconShape shape = IconShape::Transparent;
    if (argc > 1 && std::string_view(argv[1]) == "--maskable") {
        shape = IconShape::Maskable;
        ++first;
    }
    if (argc - first < 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path outdir = argv[first];
    const std::string name = argv[first + 1];
    for (int i = first + 2; i < argc; ++i) {
        int size = 0;
        if (!parseSize(argv[i], size)) {
            std::cerr << "tarnivel_icon: not a size: '" << argv[i] << "'\n";
            return 2;
        }
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = outdir / dimensions / "apps";
        std::error_code failed;
        std::filesystem::create_directories(folder, failed);
        const std::string file = (folder / (name + ".png")).string();
        if (const std::string error = writePngRgba(file, size, size, drawIcon(size, shape)); !error.empty()) {
            std::cerr << "tarnivel_icon: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace tarnivel

int main(int argc, char** argv) { return tarnivel::run(argc, argv); }
