// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/series_triangles.h"

#include <vector>

#include "platform/page/clip_region.h"
#include "platform/page/drawing.h"
#include "shell/colours.h"
#include "topics/circuits/circuit_triangles.h"
#include "topics/common/label_placement.h"

namespace tarnivel::circuits {

namespace {

constexpr float kPixelsPerAmpere = 1000.0f / 2;  // half a pixel per mA

// Straight up and straight down on the screen.
constexpr float kUp = 90;
constexpr float kDown = 270;

// The circuit's left and right triangle, upper or lower half. Everything they draw is
// clipped to their erase box, so long arrows end at the headings above and at the
// calculation lines below, and leave nothing behind when they shrink.
struct SeriesHalf {
    int eraseX1, eraseY1, eraseX2, eraseY2;
    // Left of the box, down to just above the value panel: room for the RC "Uges"
    // label, which moves left of the box when UR is small (empty for RL).
    int stripX1, stripY2;
    int originY;           // of both triangles
    int currentArrowY;     // the current arrow lies one pixel off the axis
    int totalVoltageX;     // the Uges arrow's start
    float reactiveTurn;    // UX and X arrows: up for the coil, down for the capacitor
    int labelBelowY;       // "UR", "I", "R" on the axis
    const char* voltageName;
    const char* reactanceName;
};

constexpr SeriesHalf kRlHalf{127, 42, 442, 239, 127, 239, 185, 186, 155, kUp, 188, "UL", "XL"};
constexpr SeriesHalf kRcHalf{140, 270, 440, 426, 130, 372, 285, 284, 154, kDown, 276, "Uc", "XC"};

void eraseTriangles(const SeriesHalf& h) {
    fillBox(h.eraseX1, h.eraseY1, h.eraseX2, h.eraseY2, colBackground);
    if (h.stripX1 < h.eraseX1) fillBox(h.stripX1, h.eraseY1, h.eraseX1 - 1, h.stripY2, colBackground);
}

// "phi" with its leader line to the arc: drawn with the arrows, so the labels keep
// clear of both.
void drawAngleName(CircuitKind kind, int originX) {
    const int dx = originX - 155;
    if (kind == CircuitKind::RL) {
        drawLabel(147 + dx, 190, inkYellow, "phi");
        drawLine(157 + dx, 189, 162 + dx, 182, inkYellow);
    } else {
        drawLabel(151 + dx, 271, inkYellow, "phi");
        drawLine(157 + dx, 279, 162 + dx, 288, inkYellow);
    }
}

void drawVoltageTriangle(CircuitKind kind, const SeriesHalf& h, const CircuitValues& v, const SeriesResult& r,
                         std::vector<common::PhasorLabel>& labels) {
    const bool rl = kind == CircuitKind::RL;
    const float ipx = r.I * kPixelsPerAmpere;
    drawAngleArc(155, h.originY, r.theta, rl);
    drawArrowFrom(155, h.currentArrowY, inkRed, 0, ipx);
    drawArrowFrom(155, h.originY, inkBlue, 0, r.UR);
    drawChainedArrow(inkBlue, h.reactiveTurn, r.UX);
    drawArrowFrom(h.totalVoltageX, h.originY, inkLightBlue, r.thetaDeg, v.U);
    drawAngleName(kind, 155);
    labels.push_back({ipx / 1.5 + 155, static_cast<double>(h.labelBelowY), inkRed, "I",
                      common::arrowPoints(155, h.currentArrowY, 0, ipx)});
    labels.push_back({r.UR / 1.5 + 153, static_cast<double>(h.labelBelowY), inkBlue, "UR",
                      common::arrowPoints(155, h.originY, 0, r.UR)});
    const double reactiveY = rl ? 185 - r.UX / 1.5 : r.UX / 1.5 + 285;
    labels.push_back({r.UR + 160, reactiveY, inkBlue, h.voltageName,
                      common::arrowPoints(155 + r.UR, h.originY, h.reactiveTurn, r.UX)});
    const double totalY = rl ? 183 - r.UX / 1.5 : r.UX / 2 + 291;
    const double totalX = rl ? r.UR / 2 + 132 : r.UR / 2 + 130;
    common::PhasorLabel total{totalX, totalY, inkLightBlue, "Uges",
                              common::arrowPoints(h.totalVoltageX, h.originY, r.thetaDeg, v.U)};
    if (!rl) total.room = ClipRect{h.stripX1, h.eraseY1, h.eraseX2, h.stripY2};
    labels.push_back(total);
}

void drawResistanceTriangle(CircuitKind kind, const SeriesHalf& h, const CircuitValues& v, const SeriesResult& r,
                            std::vector<common::PhasorLabel>& labels) {
    const bool rl = kind == CircuitKind::RL;
    const float d = seriesOhmsPerPixel(kind, r.X);
    const float rpx = v.R / d, xpx = r.X / d, zpx = r.Z / d;
    drawAngleArc(320, h.originY, r.theta, rl);
    drawArrowFrom(320, h.originY, inkBrown, 0, rpx);
    drawChainedArrow(inkGreen, h.reactiveTurn, xpx);
    drawArrowFrom(320, h.originY, inkLightGreen, r.thetaDeg, zpx);
    drawAngleName(kind, 320);
    labels.push_back({320 + rpx / 1.5, static_cast<double>(h.labelBelowY), inkBrown, "R",
                      common::arrowPoints(320, h.originY, 0, rpx)});
    labels.push_back({rpx + 325.0, rl ? 185 - xpx / 1.5 : 285 + xpx / 1.5, inkGreen, h.reactanceName,
                      common::arrowPoints(320 + rpx, h.originY, h.reactiveTurn, xpx)});
    labels.push_back({rpx / 2 + 315.0, rl ? 183 - xpx / 1.5 : 283 + xpx / 1.5, inkLightGreen, "Z",
                      common::arrowPoints(320, h.originY, r.thetaDeg, zpx)});
}

}  // namespace

float seriesOhmsPerPixel(CircuitKind kind, float reactance) {
    if (reactance < 3000) return 20;
    if (reactance < 4500) return 30;
    if (reactance < 6000) return 40;
    if (kind == CircuitKind::RL || reactance < 12000) return 80;
    if (reactance < 20000) return 120;
    if (reactance < 30000) return 200;
    return 300;
}

void drawSeriesTriangles(CircuitKind kind, const CircuitValues& values, const SeriesResult& result) {
    const SeriesHalf& h = kind == CircuitKind::RL ? kRlHalf : kRcHalf;
    drawTriangleHeadings(kind, "Spannungsdreieck", 150, inkBlue, "Widerstandsdreieck", 305, inkGreen);
    eraseTriangles(h);
    const ClipRegion panel(h.stripX1, h.eraseY1, h.eraseX2, h.eraseY2);
    std::vector<common::PhasorLabel> labels;
    drawVoltageTriangle(kind, h, values, result, labels);
    drawResistanceTriangle(kind, h, values, result, labels);
    common::placeLabels(labels);
}

}  // namespace tarnivel::circuits
