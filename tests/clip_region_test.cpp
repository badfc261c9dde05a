// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A ClipRegion keeps every kind of drawing inside its rectangle, nests, and gives the
// page back when it ends.
#include <gtest/gtest.h>

#include <functional>

#include "platform/page/clip_region.h"
#include "platform/page/drawing.h"
#include "platform/page/screen.h"
#include "platform/text/text_out.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {

namespace {

class ClipRegionTest : public PageTest {};

TEST_F(ClipRegionTest, EveryKindOfDrawingStaysInside) {
    const std::function<void()> drawings[] = {
        [] { drawLine(0, 0, 639, 479, 4); },
        [] { drawBox(120, 90, 180, 160, 4); },
        [] { fillBox(0, 0, 639, 479, 4); },
        [] { drawCircle(150, 125, 40, 4); },
        [] { drawArc(150, 125, 35, 4, 0, 6); },
        [] { TextOut(120, 60, 4, 31, 1, "Spannungsdreieck und Widerstandsdreieck"); },
    };
    for (const auto& draw : drawings) {
        clearPage();
        {
            const ClipRegion region(200, 150, 100, 100);  // corners in either order
            draw();
        }
        EXPECT_GT(countPixels(4, 100, 100, 200, 150), 0);
        EXPECT_EQ(countPixels(4, 0, 0, 639, 479), countPixels(4, 100, 100, 200, 150));
    }
}

TEST_F(ClipRegionTest, NestsAndRestores) {
    {
        const ClipRegion outer(100, 100, 200, 200);
        {
            const ClipRegion inner(150, 50, 300, 120);  // cut to (150,100)-(200,120)
            fillBox(0, 0, 639, 479, 4);
        }
        EXPECT_EQ(countPixels(4, 0, 0, 639, 479), 51 * 21);
        fillBox(0, 0, 639, 479, 2);
        EXPECT_EQ(countPixels(2, 0, 0, 639, 479), 101 * 101);
    }
    fillBox(0, 0, 639, 479, 1);
    EXPECT_EQ(countPixels(1, 0, 0, 639, 479), kPageWidth * kPageHeight);
}

// Regions that do not overlap leave nothing to draw on: no kind of drawing reaches the page.
TEST_F(ClipRegionTest, DisjointRegionsLeaveNoPixel) {
    const ClipRegion outer(100, 100, 200, 200);
    const ClipRegion inner(300, 300, 400, 400);
    drawLine(-50, -50, 700, 520, 4);
    drawLine(0, 150, 639, 150, 4, LineStyle::Dotted);
    drawBox(50, 50, 450, 450, 4);
    fillBox(0, 0, 639, 479, 4);
    drawArc(250, 250, 120, 4, 0, 6);
    EXPECT_EQ(countPixels(4, 0, 0, 639, 479), 0);
}

}  // namespace

}  // namespace tarnivel::testing
