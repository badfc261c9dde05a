// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on the page: colours, pen, lines, boxes, circles, arcs, points and fills.
// Real coordinates are rounded to whole pixels; whatever falls off the page is clipped.
#pragma once

#include <cstdint>

namespace tarnivel {

// A 16-bit on/off pattern repeated along a line, most significant bit first.
enum class LineStyle : std::uint16_t {
    Solid = 0xFFFF,
    Dotted = 0xAAAA,  // every other pixel: grids and guide lines
};

struct PenPosition {
    int x = 0;
    int y = 0;
    bool operator==(const PenPosition&) const = default;
};

// Enters the 640 x 480 page: clears it, pen to the centre, draw-command colour 15.
void setGraphicsMode();
// Fills the page with attribute 0 and homes the text cursor.
void clearPage();
// The drawing and printing colour; the second form also sets how attribute 0 looks (0-63).
void setColours(int foreground);
void setColours(int foreground, int background);
int currentColour();

void drawLine(double x1, double y1, double x2, double y2);
void drawLine(double x1, double y1, double x2, double y2, int colour, LineStyle style = LineStyle::Solid);
void drawBox(double x1, double y1, double x2, double y2);
void drawBox(double x1, double y1, double x2, double y2, int colour);
void fillBox(double x1, double y1, double x2, double y2);
void fillBox(double x1, double y1, double x2, double y2, int colour);
// Leaves the pen at the centre; radius 0 with colour 0 only places the pen.
void drawCircle(double cx, double cy, double radius, int colour);
// Anticlockwise from start to end, radians from the +x axis as seen on the page.
void drawArc(double cx, double cy, double radius, int colour, double startRadians, double endRadians);
void setPoint(double x, double y);
void setPoint(double x, double y, int colour);
void erasePoint(double x, double y);
// Fills the region around (x, y) bounded by pixels of the border colour.
void floodFill(double x, double y, int fillColour, int borderColour);

PenPosition penPosition();
void setPenPosition(int x, int y);

}  // namespace tarnivel
