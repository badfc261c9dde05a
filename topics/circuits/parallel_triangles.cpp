// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/parallel_triangles.h"

#include <vector>

#include "platform/page/clip_region.h"
#include "platform/page/drawing.h"
#include "shell/colours.h"
#include "topics/circuits/circuit_triangles.h"
#include "topics/common/label_placement.h"

namespace tarnivel::circuits {

namespace {

constexpr float kUp = 90;
constexpr float kDown = 270;
constexpr float kVoltsPerPixel = 1.5f;

// Everything the triangles draw stays inside the boxes they erase: long arrows end at
// the headings and at the formula panel, and labels are placed whole inside. The value
// panel is drawn after the triangles and reaches into their box up to x 146: the "Iges"
// label, which lies left when IR is small, stands right of it in the panel's rows.
struct ParallelArea {
    int x1, y1, x2, y2;  // the box all drawing is clipped to
    int panelTopY;       // first row of the value panel
};
constexpr ParallelArea kRlArea{127, 42, 440, 239, 140};
constexpr ParallelArea kRcArea{130, 270, 440, 462, 365};
constexpr int kRightOfValuePanelX = 147;
constexpr int kLabelHeight = 8;  // font 32

// The two triangles share their half: the current triangle lies left of x 300, the
// admittance triangle (its "YL" label from x 301, its arc from x 306) right of it. A
// large current mostly through R draws IR, on the band's scale, past x 300: it is cut
// there like every arrow at its region's edge, and the labels move inside.
constexpr int kAdmittanceTriangleX = 300;

// The value panel, drawn after the triangles, reaches into their box up to x 146 from
// its first row on: labels stand right of it there.
ClipRect roomBesidePanel(const ParallelArea& a, int rightX) { return {kRightOfValuePanelX, a.y1, rightX, a.y2}; }

void drawCurrentTriangle(CircuitKind kind, const ParallelArea& a, const CircuitValues& v, const ParallelResult& r,
                         std::vector<common::PhasorLabel>& labels) {
    const bool rl = kind == CircuitKind::RL;
    const float kI = parallelPixelsPerAmpere(kind, r.Iges);
    const float upx = v.U / kVoltsPerPixel, irpx = kI * r.IR, ixpx = kI * r.IX, igpx = kI * r.Iges;
    const int oy = rl ? 60 : 409;
    const float reactiveTurn = rl ? kDown : kUp;
    // The coil's current lags (below the axis), the capacitor's leads.
    drawAngleArc(155, oy, r.theta, !rl);
    drawArrowFrom(155, rl ? 59 : 410, inkBlue, 0, upx);
    drawArrowFrom(155, oy, inkRed, 0, irpx);
    drawChainedArrow(inkRed, reactiveTurn, ixpx);
    drawArrowFrom(155, oy, inkRed, r.thetaDeg, igpx);
    const ClipRect left{a.x1, a.y1, kAdmittanceTriangleX - 1, a.y2};
    // Iges stands left of the IX label; where that one moves inside, Iges moves with it.
    const long tipShift = labelOverhangRight(irpx + 160, rl ? "IL" : "Ic");
    const double totalY = rl ? ixpx + 53 : 409 - ixpx;
    const bool besidePanel = totalY + kLabelHeight > a.panelTopY;
    labels.push_back({irpx + 123.0 - tipShift, totalY, inkRed, "Iges", common::arrowPoints(155, oy, r.thetaDeg, igpx),
                      besidePanel ? roomBesidePanel(a, kAdmittanceTriangleX - 1) : left});
    labels.push_back({irpx / 1.3 + 155, rl ? 50.0 : 412.0, inkRed, "IR", common::arrowPoints(155, oy, 0, irpx),
                      roomBesidePanel(a, kAdmittanceTriangleX - 1)});
    labels.push_back({irpx + 160.0 - tipShift, rl ? ixpx + 50 : 420 - ixpx, inkRed, rl ? "IL" : "Ic",
                      common::arrowPoints(155 + irpx, oy, reactiveTurn, ixpx),
                      roomBesidePanel(a, kAdmittanceTriangleX - 1)});
    labels.push_back({upx + (rl ? 152.0 : 142.0), rl ? 48.0 : 414.0, inkBlue, "U",
                      common::arrowPoints(155, rl ? 59 : 410, 0, upx), roomBesidePanel(a, kAdmittanceTriangleX - 1)});
}

void drawAdmittanceTriangle(CircuitKind kind, const ParallelArea& a, const ParallelResult& r,
                            std::vector<common::PhasorLabel>& labels) {
    const bool rl = kind == CircuitKind::RL;
    const float kY = parallelPixelsPerSiemens(r.Y);
    const float gpx = kY * r.G, bpx = kY * r.B, ypx = kY * r.Y;
    const int qy = rl ? 60 : 409;
    const float reactiveTurn = rl ? kDown : kUp;
    drawAngleArc(320, qy, r.theta, !rl);
    drawArrowFrom(320, qy, inkBrown, 0, gpx);
    drawChainedArrow(inkGreen, reactiveTurn, bpx);
    drawArrowFrom(320, qy, inkLightGreen, r.thetaDeg, ypx);
    const ClipRect right{kAdmittanceTriangleX, a.y1, a.x2, a.y2};
    // Y's label stands left of B's; where that one moves inside, Y's moves with it.
    const long tipShift = labelOverhangRight(gpx + 325, rl ? "BL" : "Bc");
    labels.push_back({gpx / 1.5 + 320, rl ? 50.0 : 412.0, inkBrown, "G", common::arrowPoints(320, qy, 0, gpx), right});
    labels.push_back({gpx + 325.0 - tipShift, rl ? bpx + 50 : 420 - bpx, inkGreen, rl ? "BL" : "Bc",
                      common::arrowPoints(320 + gpx, qy, reactiveTurn, bpx), right});
    labels.push_back({gpx + 301.0 - tipShift, rl ? bpx + 55 : 409 - bpx, inkLightGreen, rl ? "YL" : "Yc",
                      common::arrowPoints(320, qy, r.thetaDeg, ypx), right});
}

void eraseTriangles(CircuitKind kind) {
    if (kind == CircuitKind::RL) {
        fillBox(127, 42, 440, 239, colBackground);
    } else {
        fillBox(140, 270, 440, 462, colBackground);
        fillBox(130, 270, 150, 370, colBackground);
    }
}

}  // namespace

// Bands of the total current: the scale halves at each step (1000 / 1, 2, 4 ... 64).
float parallelPixelsPerAmpere(CircuitKind kind, float totalCurrentA) {
    const bool rl = kind == CircuitKind::RL;
    if (totalCurrentA < (rl ? 0.18f : 0.17f)) return 1000;
    if (totalCurrentA < (rl ? 0.3f : 0.29f)) return 500;
    if (totalCurrentA < (rl ? 0.6f : 0.56f)) return 250;
    if (totalCurrentA < 1.2f) return 125;
    if (totalCurrentA < 2) return 62.5f;
    if (totalCurrentA < 4) return 31.25f;
    return 15.625f;
}

// Bands of the admittance; each upper limit belongs to its band.
float parallelPixelsPerSiemens(float admittanceS) {
    if (admittanceS <= 0.0015f) return 80000;
    if (admittanceS <= 0.003f) return 40000;
    if (admittanceS <= 0.006f) return 20000;
    if (admittanceS <= 0.012f) return 10000;
    if (admittanceS <= 0.024f) return 5000;
    return 2500;
}

void drawParallelTriangles(CircuitKind kind, const CircuitValues& values, const ParallelResult& result) {
    drawTriangleHeadings(kind, "Stromdreieck", 165, inkRed, "Leitwertdreieck", 325, inkGreen);
    eraseTriangles(kind);
    const ParallelArea& a = kind == CircuitKind::RL ? kRlArea : kRcArea;
    const ClipRegion area(a.x1, a.y1, a.x2, a.y2);
    std::vector<common::PhasorLabel> labels;
    {
        const ClipRegion left(a.x1, a.y1, kAdmittanceTriangleX - 1, a.y2);
        drawCurrentTriangle(kind, a, values, result, labels);
    }
    {
        const ClipRegion right(kAdmittanceTriangleX, a.y1, a.x2, a.y2);
        drawAdmittanceTriangle(kind, a, result, labels);
    }
    common::placeLabels(labels);
}

}  // namespace tarnivel::circuits
