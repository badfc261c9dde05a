// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/backends/page_scaling.h"
#include "platform/page/screen.h"

namespace tarnivel {
namespace {

// The page as large as the window allows with its aspect, centred; a whole factor is
// named only where the page is exactly that many times its size.
TEST(PageScalingTest, ThePageFillsTheWindowAtItsAspect) {
    struct Case {
        int windowWidth, windowHeight;
        PageArea expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480, 1}},         {1280, 960, {0, 0, 1280, 960, 2}},
        {1280, 1024, {0, 32, 1280, 960, 2}},     {1366, 768, {171, 0, 1024, 768, 0}},
        {1920, 1080, {240, 0, 1440, 1080, 0}},   {1024, 768, {0, 0, 1024, 768, 0}},
        {1280, 800, {107, 0, 1066, 800, 0}},     {1600, 900, {200, 0, 1200, 900, 0}},
        {700, 900, {0, 187, 700, 525, 0}},       {320, 240, {0, 0, 320, 240, 0}},
    };
    for (const Case& c : cases) {
        const PageArea area = fitPage(c.windowWidth, c.windowHeight);
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        EXPECT_EQ(area.left, c.expected.left);
        EXPECT_EQ(area.top, c.expected.top);
        EXPECT_EQ(area.width, c.expected.width);
        EXPECT_EQ(area.height, c.expected.height);
        EXPECT_EQ(area.factor, c.expected.factor);
    }
}

// At a whole factor every screen pixel shows one page pixel, factor times over.
TEST(PageScalingTest, AWholeFactorRepeatsEachPixel) {
    for (int factor = 1; factor <= 4; ++factor) {
        const std::vector<ScaleStep> steps = scaleSteps(kPageWidth * factor, kPageWidth);
        for (int t = 0; t < kPageWidth * factor; ++t) {
            ASSERT_EQ(steps[t].first, t / factor) << "factor " << factor << ", screen pixel " << t;
            ASSERT_EQ(steps[t].nextShare, 0) << "factor " << factor << ", screen pixel " << t;
        }
    }
}

// Every page pixel covers the same width of screen (screen / page, within half a pixel)
// wherever it lies, and is a solid block but for at most one mixed pixel at each edge,
// for every size from a shrunk window to a large screen.
TEST(PageScalingTest, EveryPagePixelIsAnEquallyWideBlock) {
    for (const int pageLength : {kPageWidth, kPageHeight}) {
        for (int screen = pageLength / 2; screen <= pageLength * 4; screen += 7) {
            const std::vector<ScaleStep> steps = scaleSteps(screen, pageLength);
            std::vector<double> cover(pageLength, 0.0);
            std::vector<int> mixedAfter(pageLength, 0);
            int previous = 0;
            for (const ScaleStep& step : steps) {
                ASSERT_GE(step.first, previous);
                ASSERT_LT(step.first + (step.nextShare > 0), pageLength);
                previous = step.first;
                cover[step.first] += 1.0 - step.nextShare / double(kFullShare);
                if (step.nextShare > 0) {
                    cover[step.first + 1] += step.nextShare / double(kFullShare);
                    ++mixedAfter[step.first];
                }
            }
            const double width = double(screen) / pageLength;
            for (int p = 0; p < pageLength; ++p) {
                const double allowed = p == 0 || p == pageLength - 1 ? 1.0 : 0.5;  // the edge pixels meet the border
                ASSERT_NEAR(cover[p], width, allowed) << "page pixel " << p << " of " << pageLength << " on " << screen;
                if (screen >= pageLength) {
                    ASSERT_LE(mixedAfter[p], 1) << "page pixel " << p << " on " << screen;
                }
            }
        }
    }
}

TEST(PageScalingTest, PixelsMixChannelByChannel) {
    struct Case {
        std::uint32_t a, b;
        int nextShare;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0xFF102030u, 0xFF405060u, 0, 0xFF102030u},
        {0xFF102030u, 0xFF405060u, kFullShare, 0xFF405060u},
        {0xFF000000u, 0xFFFFFFFFu, kFullShare / 2, 0xFF7F7F7Fu},
        {0x00FF0000u, 0x000000FFu, kFullShare / 4, 0x00BF003Fu},
    };
    for (const Case& c : cases) EXPECT_EQ(mixPixels(c.a, c.b, c.nextShare), c.expected) << std::hex << c.a << " " << c.b;
}

// A row through the colour table: solid colours inside the blocks, mixed at their edges.
TEST(PageScalingTest, ARowShowsItsColoursSharply) {
    std::vector<std::uint8_t> row(kPageWidth, 0);
    row[1] = 15;
    const std::array<std::uint32_t, 16> colours = {0xFF000000u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu};
    const std::vector<ScaleStep> columns = scaleSteps(1024, kPageWidth);  // 1.6 screen pixels per page pixel
    std::vector<std::uint32_t> out(columns.size());
    scaleRow(row.data(), colours, columns, 0, static_cast<int>(columns.size()) - 1, out.data());
    int solid = 0;
    double whiteness = 0;
    for (std::size_t x = 0; x < 5; ++x) {
        solid += out[x] == 0xFFFFFFFFu;
        whiteness += (out[x] & 0xFF) / 255.0;
    }
    EXPECT_EQ(solid, 1);
    EXPECT_NEAR(whiteness, 1.6, 0.5);
    for (std::size_t x = 5; x < out.size(); ++x) ASSERT_EQ(out[x], 0xFF000000u) << x;
}

// The quick ways give the same pixels as the plain ones: rows by spans as by steps, also
// for a part of a row (its page pixels first to last), rows mixed only where their page
// rows differ, or byte by byte, as pixel by pixel.
TEST(PageScalingTest, QuickRowsEqualPlainRows) {
    std::vector<std::uint8_t> row(kPageWidth), other(kPageWidth);
    for (int x = 0; x < kPageWidth; ++x) {
        row[x] = static_cast<std::uint8_t>(x % 50 < 20 ? 1 : (x * 7 + x / 3) % 16);
        other[x] = x % 100 < 30 ? row[x] : static_cast<std::uint8_t>(x / 9 % 16);
    }
    std::array<std::uint32_t, 16> colours;
    for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x0F1D2B);
    for (const int width : {641, 800, 1024, 1066, 1280 + 7, 1440, 1920, 2560, 3500}) {
        const std::vector<ScaleStep> steps = scaleSteps(width, kPageWidth);
        const std::vector<ColumnSpan> spans = columnSpans(steps, kPageWidth);
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(kPageWidth)) << width;
        std::vector<std::uint32_t> plain(width), plainOther(width), mixedPlain(width), mixedQuick(width);
        scaleRow(row.data(), colours, steps, 0, width - 1, plain.data());
        scaleRow(other.data(), colours, steps, 0, width - 1, plainOther.data());
        for (const auto& [first, last] : {std::pair{0, kPageWidth - 1}, {0, 0}, {17, 90}, {kPageWidth - 9, kPageWidth - 1}}) {
            std::vector<std::uint32_t> quick(width, 1);
            scaleRow(row.data(), colours, spans, first, last, quick.data());
            for (int t = 0; t < width; ++t) {
                if (steps[t].first < first || steps[t].first > last) continue;
                ASSERT_EQ(quick[t], plain[t]) << width << " pixels " << first << "-" << last << " at " << t;
            }
        }
        for (int x = 0; x < width; ++x) mixedPlain[x] = mixPixels(plain[x], plainOther[x], 77);
        mixRows(plain.data(), plainOther.data(), 77, width, mixedQuick.data());
        ASSERT_EQ(mixedQuick, mixedPlain) << width;
        for (const auto& [first, last] : {std::pair{0, width - 1}, {5, width / 2}, {width - 3, width - 1}}) {
            std::vector<std::uint32_t> part(last - first + 1);
            mixScaledRows(row.data(), other.data(), spans, plain.data(), plainOther.data(), 77, first, last, part.data());
            ASSERT_TRUE(std::equal(part.begin(), part.end(), mixedPlain.begin() + first)) << width << " " << first;
        }
    }
    EXPECT_TRUE(columnSpans(scaleSteps(kPageWidth / 2, kPageWidth), kPageWidth).empty());
}

// A press in the window reaches the page pixel that the window pixel shows (the one it
// mostly shows where two mix), at whole factors and sharply scaled; none on the bars.
TEST(PageScalingTest, AWindowPointFindsThePagePixelItShows) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{640, 480}, Case{1280, 960}, Case{1366, 768}, Case{1920, 1080}, Case{390, 292}}) {
        const PageArea area = fitPage(c.width, c.height);
        const std::vector<ScaleStep> columns = scaleSteps(area.width, kPageWidth);
        for (int t = 0; t < area.width; ++t) {
            const auto point = pagePointAt(area, area.left + t, area.top + area.height / 2);
            ASSERT_TRUE(point.has_value());
            const ScaleStep step = columns[static_cast<std::size_t>(t)];
            const int shown = step.nextShare > kFullShare / 2 ? step.first + 1 : step.first;
            EXPECT_LE(std::abs(point->x - shown), step.nextShare == 0 ? 0 : 1) << c.width << "x" << c.height << " column " << t;
        }
        EXPECT_FALSE(pagePointAt(area, area.left - 1, area.top));
        EXPECT_FALSE(pagePointAt(area, area.left + area.width, area.top));
        EXPECT_FALSE(pagePointAt(area, area.left, area.top + area.height));
        EXPECT_EQ(pagePointAt(area, area.left + area.width - 1, area.top + area.height - 1), (PagePoint{kPageWidth - 1, kPageHeight - 1}));
    }
}

}  // namespace
}  // namespace tarnivel
