// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/page_scaling.h"

#include <algorithm>
#include <cstring>

#include "platform/page/screen.h"

namespace tarnivel {

PageArea fitPage(int windowWidth, int windowHeight) {
    PageArea area;
    if (static_cast<long>(windowWidth) * kPageHeight <= static_cast<long>(windowHeight) * kPageWidth) {
        area.width = windowWidth;
        area.height = static_cast<int>(static_cast<long>(windowWidth) * kPageHeight / kPageWidth);
    } else {
        area.height = windowHeight;
        area.width = static_cast<int>(static_cast<long>(windowHeight) * kPageWidth / kPageHeight);
    }
    area.width = std::max(1, area.width);
    area.height = std::max(1, area.height);
    area.left = (windowWidth - area.width) / 2;
    area.top = (windowHeight - area.height) / 2;
    const bool whole = area.width % kPageWidth == 0 && area.height == area.width / kPageWidth * kPageHeight;
    area.factor = whole ? area.width / kPageWidth : 0;
    return area;
}

std::optional<PagePoint> pagePointAt(const PageArea& area, int windowX, int windowY) {
    const long x = windowX - area.left, y = windowY - area.top;
    if (x < 0 || y < 0 || x >= area.width || y >= area.height) return std::nullopt;
    return PagePoint{static_cast<int>((2 * x + 1) * kPageWidth / (2L * area.width)),
                     static_cast<int>((2 * y + 1) * kPageHeight / (2L * area.height))};
}

// Screen pixel t samples the picture enlarged by the whole factor at its centre,
// (t + 1/2) * enlarged / screen - 1/2, and mixes the two enlarged pixels around that
// point, as linear filtering does. In whole numbers: the point is `numerator` /
// (2 * screen) enlarged pixels.
std::vector<ScaleStep> scaleSteps(int screenLength, int pageLength) {
    const long factor = std::max(1L, (static_cast<long>(screenLength) + pageLength - 1) / pageLength);
    const long enlarged = factor * pageLength, twiceScreen = 2L * screenLength;
    std::vector<ScaleStep> steps(static_cast<std::size_t>(std::max(0, screenLength)));
    for (long t = 0; t < screenLength; ++t) {
        const long numerator = std::max(0L, (2 * t + 1) * enlarged - screenLength);
        const long left = std::min(numerator / twiceScreen, enlarged - 1);
        const long right = std::min(left + 1, enlarged - 1);
        ScaleStep& step = steps[static_cast<std::size_t>(t)];
        step.first = static_cast<int>(left / factor);
        if (right / factor != left / factor) {
            const long fraction = numerator - left * twiceScreen;  // of twiceScreen
            step.nextShare = static_cast<int>((fraction * kFullShare + screenLength) / twiceScreen);
        }
    }
    return steps;
}

void scaleRow(const std::uint8_t* pageRow, const std::array<std::uint32_t, 16>& colours,
              const std::vector<ScaleStep>& columns, std::uint32_t* out) {
    for (const ScaleStep& step : columns) {
        const std::uint32_t own = colours[pageRow[step.first] & 15];
        *out++ = step.nextShare == 0 ? own : mixPixels(own, colours[pageRow[step.first + 1] & 15], step.nextShare);
    }
}

std::vector<ColumnSpan> columnSpans(const std::vector<ScaleStep>& columns, int pageLength) {
    if (static_cast<int>(columns.size()) <= pageLength) return {};
    std::vector<ColumnSpan> spans(static_cast<std::size_t>(pageLength));
    for (const ScaleStep& step : columns) {
        ColumnSpan& span = spans[static_cast<std::size_t>(step.first)];
        if (step.nextShare == 0) {
            ++span.solid;
        } else {
            span.nextShare = step.nextShare;
        }
    }
    return spans;
}

void scaleRow(const std::uint8_t* pageRow, const std::array<std::uint32_t, 16>& colours,
              const std::vector<ColumnSpan>& spans, std::uint32_t* out) {
    const int count = static_cast<int>(spans.size());
    for (int x = 0; x < count; ++x) {
        const std::uint32_t own = colours[pageRow[x] & 15];
        const ColumnSpan span = spans[static_cast<std::size_t>(x)];
        for (int k = 0; k < span.solid; ++k) *out++ = own;
        if (span.nextShare != 0) {
            const std::uint32_t next = colours[pageRow[x + 1] & 15];
            *out++ = next == own ? own : mixPixels(own, next, span.nextShare);
        }
    }
}

namespace {
// Sixteen channels at once, widened to 16 bits for the sums (GCC's and Clang's vector
// types: vector instructions wherever the machine has them).
using Channels = std::uint8_t __attribute__((vector_size(16)));
using WideChannels = std::uint16_t __attribute__((vector_size(32)));
}  // namespace

// Channel by channel, the same sums as mixPixels.
void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, int nextShare, int count, std::uint32_t* out) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    const auto keep = static_cast<std::uint16_t>(kFullShare - nextShare), take = static_cast<std::uint16_t>(nextShare);
    const int bytes = count * 4;
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        Channels first, second;
        std::memcpy(&first, a + i, sizeof first);
        std::memcpy(&second, b + i, sizeof second);
        const WideChannels sum = __builtin_convertvector(first, WideChannels) * keep +
                                 __builtin_convertvector(second, WideChannels) * take;
        const Channels mixed = __builtin_convertvector(sum >> 8, Channels);
        std::memcpy(o + i, &mixed, sizeof mixed);
    }
    for (; i < bytes; ++i) o[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * keep + b[i] * take) >> 8);
}

}  // namespace tarnivel
