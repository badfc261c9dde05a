// SPDX-FileCopyrightText: 2026 The Tarnivel team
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
              const std::vector<ScaleStep>& columns, int first, int last, std::uint32_t* out) {
    for (int t = first; t <= last; ++t) {
        const ScaleStep& step = columns[static_cast<std::size_t>(t)];
        const std::uint32_t own = colours[pageRow[step.first] & 15];
        out[t] = step.nextShare == 0 ? own : mixPixels(own, colours[pageRow[step.first + 1] & 15], step.nextShare);
    }
}

std::vector<ColumnSpan> columnSpans(const std::vector<ScaleStep>& columns, int pageLength) {
    if (static_cast<int>(columns.size()) <= pageLength) return {};
    std::vector<ColumnSpan> spans(static_cast<std::size_t>(pageLength));
    for (std::size_t t = columns.size(); t-- > 0;) {  // right to left, so start ends at the first
        const ScaleStep& step = columns[t];
        ColumnSpan& span = spans[static_cast<std::size_t>(step.first)];
        if (step.nextShare == 0) {
            ++span.solid;
        } else {
            span.nextShare = step.nextShare;
        }
        span.start = static_cast<int>(t);
    }
    return spans;
}

namespace {

// Screen pixels from..to (exclusive) of one colour, four at a time.
void fillPixels(std::uint32_t* from, std::uint32_t* to, std::uint32_t colour) {
    const std::uint32_t four[4] = {colour, colour, colour, colour};
    for (; from + 4 <= to; from += 4) std::memcpy(from, four, sizeof four);
    for (; from < to; ++from) *from = colour;
}

std::uint64_t eightPixels(const std::uint8_t* row) {
    std::uint64_t value;
    std::memcpy(&value, row, sizeof value);
    return value;
}

}  // namespace

// A page row is mostly runs of one colour: each run is one fill of its screen pixels,
// whose mixed pixels inside mix the colour with itself; only the mixed pixel at the
// run's end mixes two colours.
void scaleRow(const std::uint8_t* pageRow, const std::array<std::uint32_t, 16>& colours,
              const std::vector<ColumnSpan>& spans, int first, int last, std::uint32_t* out) {
    for (int x = first; x <= last;) {
        const std::uint8_t own = pageRow[x];
        const std::uint64_t ownEight = own * 0x0101010101010101u;
        int end = x + 1;  // the first page pixel after the run
        while (end + 8 <= last + 1 && eightPixels(pageRow + end) == ownEight) end += 8;
        while (end <= last && pageRow[end] == own) ++end;
        const std::uint32_t colour = colours[own & 15];
        const ColumnSpan& final = spans[static_cast<std::size_t>(end - 1)];
        fillPixels(out + spans[static_cast<std::size_t>(x)].start, out + final.start + final.solid, colour);
        if (final.nextShare != 0) {
            const std::uint32_t next = colours[pageRow[end] & 15];
            out[final.start + final.solid] = next == colour ? colour : mixPixels(colour, next, final.nextShare);
        }
        x = end;
    }
}

void mixScaledRows(const std::uint8_t* upperPage, const std::uint8_t* lowerPage, const std::vector<ColumnSpan>& spans,
                   const std::uint32_t* upper, const std::uint32_t* lower, int nextShare, int first, int last,
                   std::uint32_t* out) {
    std::memcpy(out, upper + first, static_cast<std::size_t>(last - first + 1) * sizeof(std::uint32_t));
    const int pageLength = static_cast<int>(spans.size());
    // Page columns from x to end (exclusive) that differ, eight at a time.
    const auto alike = [&](int x) {
        return x + 8 <= pageLength ? eightPixels(upperPage + x) == eightPixels(lowerPage + x)
                                   : std::equal(upperPage + x, upperPage + pageLength, lowerPage + x);
    };
    for (int x = 0; x < pageLength;) {
        if (alike(x)) {
            x += 8;
            continue;
        }
        int end = x + 8;
        while (end < pageLength && !alike(end)) end += 8;
        end = std::min(end, pageLength);
        // The screen pixels of these page columns, and the mixed pixel before them.
        const int from = std::max(first, spans[static_cast<std::size_t>(std::max(0, x - 1))].start);
        const int to = std::min(last, end < pageLength ? spans[static_cast<std::size_t>(end)].start - 1 : last);
        if (from <= to) mixRows(upper + from, lower + from, nextShare, to - from + 1, out + (from - first));
        x = end;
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
