// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page scaled to any size of screen, sharply: first by the smallest whole factor
// at or above the size, repeating each pixel, then linearly down to the size. Every
// page pixel becomes a block of equal width whose edge is one screen pixel of mixed
// colour, instead of the uneven columns of a plain nearest-pixel scale. Both steps
// are folded into one table per axis, so the intermediate picture is never made.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarnivel {

// Where the page lies in a window: as large as fits with its aspect, centred.
struct PageArea {
    int left = 0, top = 0, width = 0, height = 0;
    // The whole factor when the page is exactly that many times its size, else 0.
    int factor = 0;
};
PageArea fitPage(int windowWidth, int windowHeight);

// The page pixel that a window pixel shows (the one its centre samples), or nothing on
// the bars around the page.
struct PagePoint {
    int x = 0, y = 0;
    bool operator==(const PagePoint&) const = default;
};
std::optional<PagePoint> pagePointAt(const PageArea& area, int windowX, int windowY);

// The share of the next page pixel in a screen pixel, in 256ths.
constexpr int kFullShare = 256;

// What one screen pixel along an axis shows: page pixel `first`, mixed with the page
// pixel after it by `nextShare` / kFullShare.
struct ScaleStep {
    int first = 0;
    int nextShare = 0;
};
// One step per screen pixel, for a page of `pageLength` pixels shown on `screenLength`.
std::vector<ScaleStep> scaleSteps(int screenLength, int pageLength);

// Two pixels of four 8-bit channels, mixed channel by channel.
inline std::uint32_t mixPixels(std::uint32_t a, std::uint32_t b, int nextShare) {
    constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
    const auto keep = static_cast<std::uint32_t>(kFullShare - nextShare);
    const auto take = static_cast<std::uint32_t>(nextShare);
    const std::uint32_t evens = ((a & kRedBlue) * keep + (b & kRedBlue) * take) >> 8;
    const std::uint32_t odds = ((a >> 8) & kRedBlue) * keep + ((b >> 8) & kRedBlue) * take;
    return (evens & kRedBlue) | (odds & ~kRedBlue);
}

// One page row (attributes 0-15) as screen pixels first to last, each at its own place
// in `out`, through the colour table.
void scaleRow(const std::uint8_t* pageRow, const std::array<std::uint32_t, 16>& colours,
              const std::vector<ScaleStep>& columns, int first, int last, std::uint32_t* out);

// The same steps for an enlarged page, by page pixel: each page pixel is `solid` screen
// pixels of its own colour from screen pixel `start`, then (where nextShare is not 0)
// one pixel mixed with the next. Made from the steps; empty where the page is not
// enlarged.
struct ColumnSpan {
    int start = 0;
    int solid = 0;
    int nextShare = 0;
};
std::vector<ColumnSpan> columnSpans(const std::vector<ScaleStep>& columns, int pageLength);
// scaleRow by spans, for page pixels first to last: their screen pixels, each at its own
// place in `out`. One fill per run of a colour, a mix only where two colours meet.
void scaleRow(const std::uint8_t* pageRow, const std::array<std::uint32_t, 16>& colours,
              const std::vector<ColumnSpan>& spans, int first, int last, std::uint32_t* out);
// Two scaled rows mixed into the screen row between them.
void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, int nextShare, int count, std::uint32_t* out);
// The same for screen pixels first to last of two rows scaled by spans, into out (which
// starts at `first`): where their page rows are alike the upper row is copied, and only
// the pixels of page columns that differ are mixed.
void mixScaledRows(const std::uint8_t* upperPage, const std::uint8_t* lowerPage, const std::vector<ColumnSpan>& spans,
                   const std::uint32_t* upper, const std::uint32_t* lower, int nextShare, int first, int last,
                   std::uint32_t* out);

}  // namespace tarnivel
