// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/parallel_triangles.h"

#include "platform/page/clip_region.h"
#include "platform/page/drawing.h"
#include "shell/colours.h"
#include "topics/circuits/circuit_triangles.h"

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

void drawTotalCurrentLabel(const ParallelArea& a, double x, double y) {
    const bool besidePanel = y + kLabelHeight > a.panelTopY;
    const ClipRegion clear(besidePanel ? kRightOfValuePanelX : a.x1, a.y1, a.x2, a.y2);
    drawLabel(x, y, inkRed, "Iges");
}

void drawCurrentTriangle(CircuitKind kind, const CircuitValues& v, const ParallelResult& r) {
    const bool rl = kind == CircuitKind::RL;
    const float kI = parallelPixelsPerAmpere(kind, r.Iges);
    const float upx = v.U / kVoltsPerPixel, irpx = kI * r.IR, ixpx = kI * r.IX, igpx = kI * r.Iges;
    const int oy = rl ? 60 : 409;
    // The coil's current lags (below the axis), the capacitor's leads.
    drawAngleArc(155, oy, r.theta, !rl);
    drawArrowFrom(155, rl ? 59 : 410, inkBlue, 0, upx);
    drawArrowFrom(155, oy, inkRed, 0, irpx);
    drawChainedArrow(inkRed, rl ? kDown : kUp, ixpx);
    drawArrowFrom(155, oy, inkRed, r.thetaDeg, igpx);
    // Iges stands left of the IX label; where that one moves inside, Iges moves with it.
    const long tipShift = labelOverhangRight(irpx + 160, rl ? "IL" : "Ic");
    if (rl) {
        drawTotalCurrentLabel(kRlArea, irpx + 123 - tipShift, ixpx + 53);
        drawLabel(irpx / 1.3 + 155, 50, inkRed, "IR");
        drawLabel(irpx + 160 - tipShift, ixpx + 50, inkRed, "IL");
        drawLabel(upx + 152, 48, inkBlue, "U");
    } else {
        drawTotalCurrentLabel(kRcArea, irpx + 123 - tipShift, 409 - ixpx);
        drawLabel(irpx / 1.3 + 155, 412, inkRed, "IR");
        drawLabel(irpx + 160 - tipShift, 420 - ixpx, inkRed, "Ic");
        drawLabel(upx + 142, 414, inkBlue, "U");
    }
}

void drawAdmittanceTriangle(CircuitKind kind, const ParallelResult& r) {
    const bool rl = kind == CircuitKind::RL;
    const float kY = parallelPixelsPerSiemens(r.Y);
    const float gpx = kY * r.G, bpx = kY * r.B, ypx = kY * r.Y;
    const int qy = rl ? 60 : 409;
    drawAngleArc(320, qy, r.theta, !rl);
    drawArrowFrom(320, qy, inkBrown, 0, gpx);
    drawChainedArrow(inkGreen, rl ? kDown : kUp, bpx);
    drawArrowFrom(320, qy, inkLightGreen, r.thetaDeg, ypx);
    // Y's label stands left of B's; where that one moves inside, Y's moves with it.
    const long tipShift = labelOverhangRight(gpx + 325, rl ? "BL" : "Bc");
    if (rl) {
        drawLabel(gpx / 1.5 + 320, 50, inkBrown, "G");
        drawLabel(gpx + 325 - tipShift, bpx + 50, inkGreen, "BL");
        drawLabel(gpx + 301 - tipShift, bpx + 55, inkLightGreen, "YL");
    } else {
        drawLabel(gpx / 1.5 + 320, 412, inkBrown, "G");
        drawLabel(gpx + 325 - tipShift, 420 - bpx, inkGreen, "Bc");
        drawLabel(gpx + 301 - tipShift, 409 - bpx, inkLightGreen, "Yc");
    }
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
    {
        const ClipRegion left(a.x1, a.y1, kAdmittanceTriangleX - 1, a.y2);
        drawCurrentTriangle(kind, values, result);
    }
    const ClipRegion right(kAdmittanceTriangleX, a.y1, a.x2, a.y2);
    drawAdmittanceTriangle(kind, result);
}

}  // namespace tarnivel::circuits
