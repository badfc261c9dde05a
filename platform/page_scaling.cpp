// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page_scaling.h"

#include <algorithm>

#include "platform/screen.h"

namespace tarnivel {

// Cross-multiplying compares the two aspect ratios without division, in long so large windows
// don't overflow int. The tighter side sets the size and the rest is split as margins: a 1000 x
// 600 window gives 480000 > 384000, so height binds, the area is 800 x 600, left is 100 and factor
// 0. A 1280 x 960 window gives factor 2.
PageArea fitPage(int windowWidth, int windowHeight) {
    PageArea area;
    if (static_cast<long>(windowWidth) * kPageHeight <= static_cast<long>(windowHeight) * kPageWidth) {
        area.width = windowWidth;
        area.height = static_cast<int>(static_cast<long>(windowWidth) * kPageHeight / kPageWidth);
    } else {
        area.height = windowHeight;
        area.width = static_cast<int>(static_cast<long>(windowHeight) * kPageWidth / kPageHeight);
    }
    // Integer division can reach 0 for a tiny or empty window, so each side is held to at least
    // one pixel.
    area.width = std::max(1, area.width);
    area.height = std::max(1, area.height);
    area.left = (windowWidth - area.width) / 2;
    area.top = (windowHeight - area.height) / 2;
    const bool whole = area.width % kPageWidth == 0 && area.height == area.width / kPageWidth * kPageHeight;
    area.factor = whole ? area.width / kPageWidth : 0;
    return area;
}

// Screen pixel t samples the picture enlarged by the whole factor at its centre,
// (t + 1/2) * enlarged / screen - 1/2, and mixes the two enlarged pixels around that
// point, as linear filtering does. In whole numbers: the point is `numerator` /
// (2 * screen) enlarged pixels.
std::vector<ScaleStep> scaleSteps(int screenLength, int pageLength) {
    // Rounded up, so the enlarged picture is never smaller than the screen: 1000 pixels for 640
    // gives factor 2, enlarged 1280.
    const long factor = std::max(1L, (static_cast<long>(screenLength) + pageLength - 1) / pageLength);
    const long enlarged = factor * pageLength, twiceScreen = 2L * screenLength;
    std::vector<ScaleStep> steps(static_cast<std::size_t>(std::max(0, screenLength)));
    for (long t = 0; t < screenLength; ++t) {
        const long numerator = std::max(0L, (2 * t + 1) * enlarged - screenLength);
        const long left = std::min(numerator / twiceScreen, enlarged - 1);
        const long right = std::min(left + 1, enlarged - 1);
        ScaleStep& step = steps[static_cast<std::size_t>(t)];
        step.first = static_cast<int>(left / factor);
        // Blending is needed only where the two enlarged pixels come from different page pixels.
        // At the far end right equals left, so the last page pixel never asks for a next one. With
        // 1000 for 640, t = 1 gives numerator 2840, left 1, right 2: page pixel 0 with 840/2000 of
        // its neighbour.
        if (right / factor != left / factor) {
            const long fraction = numerator - left * twiceScreen;  // of twiceScreen
            // Adding screenLength, half the divisor, rounds to the nearest share.
            step.nextShare = static_cast<int>((fraction * kFullShare + screenLength) / twiceScreen);
        }
    }
    return steps;
}

void scaleRow(const std::uint8_t* pageRow, const std::array<std::uint32_t, 16>& colours,
              const std::vector<ScaleStep>& columns, std::uint32_t* out) {
    for (const ScaleStep& step : columns) {
        // The neighbour is read only for a non-zero share, which keeps first + 1 inside the row.
        const std::uint32_t own = colours[pageRow[step.first] & 15];
        *out++ = step.nextShare == 0 ? own : mixPixels(own, colours[pageRow[step.first + 1] & 15], step.nextShare);
    }
}

void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, int nextShare, int count, std::uint32_t* out) {
    for (int x = 0; x < count; ++x) out[x] = mixPixels(upper[x], lower[x], nextShare);
}

}  // namespace tarnivel
