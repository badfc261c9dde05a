// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/page/screen.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::countPixels;
using DrawingTest = testing::PageTest;

// 63 has all of its low four bits set and so is stored as 15, whichever way the colour comes in:
// as a line's argument, as a fill's, or through the C command.
TEST_F(DrawingTest, ColourValuesKeepTheirLowFourBits) {
    drawLine(10, 10, 20, 10, 63);
    fillBox(30, 30, 31, 31, 63);
    runDrawCommands("BM50,50C63R5");
    EXPECT_EQ(screen().at(15, 10), 15);
    EXPECT_EQ(screen().at(31, 31), 15);
    EXPECT_EQ(screen().at(53, 50), 15);
}

TEST_F(DrawingTest, LinesIncludeBothEndsAndLeaveThePenAtTheSecond) {
    drawLine(5, 7, 12, 3, 4);
    EXPECT_EQ(screen().at(5, 7), 4);
    EXPECT_EQ(screen().at(12, 3), 4);
    EXPECT_EQ(penPosition(), (PenPosition{12, 3}));
    // The line spans 8 columns, x 5 to 12, but only 5 rows, so x is the longer axis.
    EXPECT_EQ(countPixels(4, 0, 0, 20, 20), 8);  // one pixel per column of the longer axis
}

TEST_F(DrawingTest, DottedLineSetsEveryOtherPixelStartingWithTheFirst) {
    drawLine(100, 50, 115, 50, 2, LineStyle::Dotted);
    for (int x = 100; x <= 115; ++x) EXPECT_EQ(screen().at(x, 50), (x - 100) % 2 == 0 ? 2 : 0) << "x " << x;
}

TEST_F(DrawingTest, BoxesIncludeTheirCornersInEitherOrder) {
    drawBox(20, 20, 10, 10, 3);
    // A side from 10 to 20 has 11 pixels; four sides make 44, less the four corners counted twice,
    // 40. The filled box below has 11 x 11 = 121.
    EXPECT_EQ(countPixels(3, 10, 10, 20, 20), 40);
    EXPECT_EQ(screen().at(15, 15), 0);
    fillBox(40, 40, 30, 30, 5);
    EXPECT_EQ(countPixels(5, 30, 30, 40, 40), 121);
}

// Each shape lies partly or wholly off the page, and the checks read pixels of the parts that
// remain: the diagonal at (0,0), the box in the last row, the circle's lowest point at (639,30)
// and the pen's line where it leaves at x 639.
TEST_F(DrawingTest, DrawingOffThePageIsClippedNotAFault) {
    drawLine(-100, -100, 1000, 1000, 7);
    fillBox(-50, 470, 700, 600, 9);
    drawCircle(639, 0, 30, 10);
    drawArc(0, 479, 20, 11, 0, std::numbers::pi / 2);
    setPoint(-1, 480, 12);
    floodFill(2000, 5, 1, 2);
    runDrawCommands("BM630,5R100D1000");
    EXPECT_EQ(screen().at(0, 0), 7);
    EXPECT_EQ(screen().at(639, 479), 9);
    EXPECT_EQ(screen().at(639, 30), 10);
    EXPECT_EQ(screen().at(639, 5), 15);
}

TEST_F(DrawingTest, CircleHasItsRadiusAndLeavesThePenAtTheCentre) {
    drawCircle(100, 100, 32, 8);
    EXPECT_EQ(screen().at(132, 100), 8);
    EXPECT_EQ(screen().at(100, 68), 8);
    EXPECT_EQ(screen().at(68, 100), 8);
    EXPECT_EQ(screen().at(100, 132), 8);
    EXPECT_EQ(screen().at(100, 100), 0);
    EXPECT_EQ(penPosition(), (PenPosition{100, 100}));
}

TEST_F(DrawingTest, RadiusZeroOnlyPlacesThePen) {
    setPoint(90, 120, 6);
    // Colour 0 would erase the point just set if a circle of radius zero drew even its centre.
    drawCircle(90, 120, 0, 0);
    EXPECT_EQ(screen().at(90, 120), 6);
    runDrawCommands("R10");
    EXPECT_EQ(screen().at(91, 120), 15);
    EXPECT_EQ(screen().at(100, 120), 15);
}

TEST_F(DrawingTest, ArcRunsAnticlockwiseFromStartToEnd) {
    drawArc(200, 200, 45, 8, std::numbers::pi / 4, 3 * std::numbers::pi / 4);
    // Angles count from the +x axis and y grows downwards, so the middle of the arc, at a quarter
    // turn, is 45 pixels above the centre: 200 - 45 = 155.
    EXPECT_EQ(screen().at(200, 155), 8);          // top
    EXPECT_EQ(screen().at(200, 245), 0);          // bottom is not on the arc
    EXPECT_EQ(countPixels(8, 150, 200, 250, 250), 0);
    // At an eighth of a turn both offsets are 45 x 0.707 = 31.8, which puts the ends near
    // (168,168) and (232,168), inside these two boxes.
    EXPECT_GT(countPixels(8, 165, 160, 172, 172), 0);  // near 3π/4, up left
    EXPECT_GT(countPixels(8, 228, 160, 235, 172), 0);  // near π/4, up right
}

// The arc is the circle's points whose angle from the +x axis lies between start and
// end, half a pixel of angle included at either end: checked point by point for arcs
// that begin and end on octant borders and anywhere else.
TEST_F(DrawingTest, ArcHoldsEveryCirclePointWhoseAngleLiesOnIt) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // Brings an angle into the range from 0 up to a full turn, negative ones too: -90 degrees
    // becomes 270.
    const auto normalised = [&](double a) { return a - kTurn * std::floor(a / kTurn); };
    // The fixed seed repeats the same arcs on each run, so a failing arc can be found again by its
    // number.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anyAngle(-2 * kTurn, 2 * kTurn);
    for (int i = 0; i < 300; ++i) {
        setGraphicsMode();
        const int cx = 320 + static_cast<int>(random() % 200) - 100, cy = 240 + static_cast<int>(random() % 200) - 100;
        const int radius = 1 + static_cast<int>(random() % 300);
        const bool onBorders = i % 3 == 0;
        // The multiples of an eighth turn go up to 15, almost two turns, so angles past a full
        // turn are tried on the borders as well.
        const double start = onBorders ? (random() % 16) * kTurn / 8 : anyAngle(random);
        const double end = onBorders ? (random() % 16) * kTurn / 8 : anyAngle(random);
        drawCircle(cx, cy, radius, 1);
        // The arc goes over the full circle in a second colour: what is still 1 afterwards is a
        // circle point the arc left out.
        drawArc(cx, cy, radius, 2, start, end);
        double span = normalised(end) - normalised(start);
        // An arc that passes the +x axis ends at a smaller angle than it starts: from 315 to 45
        // degrees the difference is -270, and adding a turn gives the true 90.
        if (span < 0) span += kTurn;
        // Half a pixel along a circle of this radius, as an angle in radians.
        const double slack = 0.5 / radius;
        for (int y = 0; y < kPageHeight; ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                if (screen().at(x, y) == 0) continue;
                // The slack is added before normalising and taken off afterwards, so a point just
                // before the start comes out slightly negative instead of almost a full turn away.
                // At radius 50 the slack is 0.01: a point 0.005 before the start gives 0.005, then
                // -0.005, and counts as on the arc.
                const double along = normalised(std::atan2(cy - y, x - cx) - normalised(start) + slack) - slack;
                ASSERT_EQ(screen().at(x, y), along <= span + slack ? 2 : 1)
                    << "arc " << i << " r " << radius << " from " << start << " to " << end << " at " << x << "," << y;
            }
        }
    }
}

// The value just above -0.5 must become 0, though adding -0.5 to it in doubles already yields -1.
// Huge values stop at 2^24 either way, and a NaN takes the lower limit.
TEST_F(DrawingTest, RealCoordinatesRoundHalfAwayFromZero) {
    const struct {
        double value;
        int pixel;
    } cases[] = {{2.5, 3},         {2.4999999999999996, 2}, {-0.5, -1},       {-0.49999999999999994, 0},
                 {-2.5, -3},       {639.5, 640},           {1e30, 1 << 24},  {-1e30, -(1 << 24)},
                 {std::nan(""), -(1 << 24)}};
    for (const auto& c : cases) {
        setPoint(c.value, c.value, 4);
        // The pen shows the rounded coordinate even where the point is off the page and no pixel
        // could.
        EXPECT_EQ(penPosition(), (PenPosition{c.pixel, c.pixel})) << c.value;
    }
    EXPECT_EQ(countPixels(4, 0, 0, 639, 479), 3);  // (3, 3), (2, 2) and (0, 0); the others are off the page
}

TEST_F(DrawingTest, FloodFillStopsAtTheBorderColourOnly) {
    drawCircle(300, 240, 40, 8);
    setPoint(300, 240, 4);  // a pixel of another colour inside is filled over
    floodFill(300, 250, 14, 8);
    EXPECT_EQ(screen().at(300, 240), 14);
    EXPECT_EQ(screen().at(300, 200), 8);
    EXPECT_EQ(screen().at(300, 190), 0);
    // The box from (250,190) to (350,290) encloses the whole circle, so equal counts mean that no
    // fill leaked out of it.
    EXPECT_EQ(countPixels(14, 250, 190, 350, 290), countPixels(14, 0, 0, 639, 479));
}

TEST_F(DrawingTest, FloodFillReachesEveryPixelOfARandomMaze) {
    std::mt19937 random(7);
    // The points lie between 100 and 299 both ways, so the box drawn next, at 99 and 300, encloses
    // them all.
    for (int i = 0; i < 400; ++i) setPoint(100 + random() % 200, 100 + random() % 200, 8);
    drawBox(99, 99, 300, 300, 8);
    floodFill(0, 0, 3, 8);  // outside the box
    EXPECT_EQ(countPixels(3, 100, 100, 299, 299), 0);
    // The 99 columns left of the box, x 0 to 98, hold no border pixel and must be filled over the
    // full page height.
    EXPECT_EQ(countPixels(3, 0, 0, 98, 479), 99 * 480);
}

// The second argument changes what attribute 0 looks like, white for 63 and light grey for 7;
// attributes 9 and 6 show their usual colours beside it.
TEST_F(DrawingTest, ColoursAndBackgroundRegister) {
    setColours(14, 63);
    EXPECT_EQ(currentColour(), 14);
    EXPECT_EQ(attributeRgb(screen(), 0), (Rgb{0xFF, 0xFF, 0xFF}));
    setColours(1, 7);
    EXPECT_EQ(attributeRgb(screen(), 0), (Rgb{0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(attributeRgb(screen(), 9), (Rgb{0x55, 0x55, 0xFF}));
    EXPECT_EQ(attributeRgb(screen(), 6), (Rgb{0xAA, 0x55, 0x00}));
}

}  // namespace
}  // namespace tarnivel

namespace tarnivel {
namespace {

using LineClippingTest = testing::PageTest;

TEST_F(LineClippingTest, FarOffEndsDrawTheSamePixelsOnThePageAndCostNothing) {
    drawLine(-1e12, 100, 1e12, 100, 5);  // would take for ever pixel by pixel
    EXPECT_EQ(testing::countPixels(5, 0, 100, 639, 100), 640);
    drawLine(320, 240, 320, 1e9, 6);
    // From y 240 to the last row, 479, are 240 pixels, the start included.
    EXPECT_EQ(testing::countPixels(6, 320, 240, 320, 479), 240);
}

// The pattern counts from the line's own start, not from the page's edge: counting afresh at x 0
// would set the even columns instead.
TEST_F(LineClippingTest, ADottedLineKeepsItsPatternWhereItEntersThePage) {
    drawLine(-5, 10, 20, 10, 2, LineStyle::Dotted);  // on at x -5, so on at every odd x
    for (int x = 0; x <= 20; ++x) EXPECT_EQ(screen().at(x, 10), x % 2 ? 2 : 0) << "x " << x;
}

}  // namespace
}  // namespace tarnivel
