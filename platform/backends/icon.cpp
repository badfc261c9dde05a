// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/page/screen.h"

namespace tarnivel {

namespace {

// The page's colours, as palette attributes: the circle as the guide lines, the phasor
// as a voltage, the curve as a current; the dial inside the ring in the page colour, so
// that the drawing shows on dark panels as on light ones; so is the maskable tile.
constexpr int kCircleInk = 8;       // dark grey
constexpr int kPhasorInk = 1;       // blue
constexpr int kCurveInk = 4;        // red
constexpr int kDialInk = 7;         // light grey, the page colour
constexpr int kTileBackground = 7;  // the page's light grey

constexpr double kPi = 3.14159265358979323846;
constexpr int kSamplesPerSide = 4;  // 16 samples a pixel smooth the edges
constexpr double kMaskableSafeZone = 0.8;

// The drawing's proportions, as fractions of its width (line widths, the arrow head)
// or of the ring's radius (the curve), and the least widths in pixels.
constexpr double kRingWidth = 0.07, kLeastRingWidth = 1.5;
constexpr double kCurveWidth = 0.09, kLeastCurveWidth = 2.0;
constexpr double kShaftWidth = 0.085, kLeastShaftWidth = 2.0;
constexpr double kHeadLength = 0.2, kLeastHeadLength = 4.0;
constexpr double kHeadHalfWidth = 0.11, kLeastHeadHalfWidth = 2.5;
constexpr double kCurveHalfPeriod = 0.62, kCurveAmplitude = 0.48, kCurveAxisDrop = 0.12;
constexpr double kPhasorAngleDegrees = 55;
constexpr int kLeastCurveSteps = 24;
constexpr double kCurveStepsPerPixel = 0.5;  // the curve as a line of segments this fine

struct Point {
    double x, y;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double length(Point a) { return std::sqrt(dot(a, a)); }

double distanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return length(p - (a + t * ab));
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    const double d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The drawing in pixels of one size: a dial in a ring, one period of the sine
// across it just below the middle (up in the left half, down in the right) and the
// phasor from the centre up to the ring in the upper right, where the curve leaves
// room. Small icons get relatively wider lines, so that every line stays about two
// pixels wide.
struct IconLayout {
    Point centre;
    double radius;
    double circleWidth, curveWidth, shaftWidth;
    Point tip, headBase, headLeft, headRight;
    double curveLeft, curveRight, amplitude, axis;
    std::vector<Point> curve;

    IconLayout(double origin, double span) {
        circleWidth = std::max(kLeastRingWidth, kRingWidth * span);
        curveWidth = std::max(kLeastCurveWidth, kCurveWidth * span);
        shaftWidth = std::max(kLeastShaftWidth, kShaftWidth * span);
        centre = {origin + span / 2, origin + span / 2};
        radius = span / 2 - circleWidth / 2;
        const double angle = kPhasorAngleDegrees * kPi / 180;
        const Point direction{std::cos(angle), -std::sin(angle)};
        const Point normal{-direction.y, direction.x};
        tip = centre + (radius - circleWidth / 2) * direction;
        const double headLength = std::max(kLeastHeadLength, kHeadLength * span);
        const double headHalfWidth = std::max(kLeastHeadHalfWidth, kHeadHalfWidth * span);
        headBase = tip - headLength * direction;
        headLeft = headBase + headHalfWidth * normal;
        headRight = headBase - headHalfWidth * normal;
        amplitude = kCurveAmplitude * radius;
        axis = centre.y + kCurveAxisDrop * radius;
        curveLeft = centre.x - kCurveHalfPeriod * radius;
        curveRight = centre.x + kCurveHalfPeriod * radius;
        const int steps = std::max(kLeastCurveSteps, static_cast<int>(span * kCurveStepsPerPixel));
        for (int i = 0; i <= steps; ++i) {
            const double x = curveLeft + (curveRight - curveLeft) * i / steps;
            curve.push_back({x, axis - amplitude * std::sin(2 * kPi * i / steps)});
        }
    }

    double distanceToCurve(Point p) const {
        const double reach = curveWidth / 2 + 1;
        if (p.x < curveLeft - reach || p.x > curveRight + reach || std::abs(p.y - axis) > amplitude + reach) return reach;
        const double step = (curveRight - curveLeft) / (curve.size() - 1);
        const int first = std::max(0, static_cast<int>((p.x - reach - curveLeft) / step));
        const int last = std::min(static_cast<int>(curve.size()) - 1, static_cast<int>((p.x + reach - curveLeft) / step) + 1);
        double nearest = 1e9;
        for (int i = first; i < last; ++i) nearest = std::min(nearest, distanceToSegment(p, curve[i], curve[i + 1]));
        return nearest;
    }
};

// The attribute of the topmost part at one sample point, if any part covers it.
std::optional<int> sampleAt(const IconLayout& l, Point p) {
    if (insideTriangle(p, l.tip, l.headLeft, l.headRight)) return kPhasorInk;
    const double shaft = distanceToSegment(p, l.centre, l.headBase);
    if (shaft <= l.shaftWidth / 2) return kPhasorInk;
    const double curve = l.distanceToCurve(p);
    if (curve <= l.curveWidth / 2) return kCurveInk;
    const double fromCentre = length(p - l.centre);
    if (std::abs(fromCentre - l.radius) <= l.circleWidth / 2) return kCircleInk;
    if (fromCentre < l.radius) return kDialInk;
    return std::nullopt;
}

// How far p is from the nearest edge of any part (at least: inside a line, from the
// edge of the one segment nearest).
double clearance(const IconLayout& l, Point p) {
    const double fromCentre = length(p - l.centre);
    return std::min({std::abs(std::abs(fromCentre - l.radius) - l.circleWidth / 2),
                     std::abs(l.distanceToCurve(p) - l.curveWidth / 2),
                     std::abs(distanceToSegment(p, l.centre, l.headBase) - l.shaftWidth / 2),
                     distanceToSegment(p, l.tip, l.headLeft), distanceToSegment(p, l.tip, l.headRight),
                     distanceToSegment(p, l.headLeft, l.headRight)});
}

// What covers the whole pixel at (x, y), when no edge comes nearer its centre than
// its corners are. Most pixels are one colour, and their samples are spared.
std::optional<std::optional<int>> uniformPixel(const IconLayout& l, int x, int y) {
    constexpr double kHalfDiagonal = 0.7072;
    const Point centre{x + 0.5, y + 0.5};
    if (clearance(l, centre) <= kHalfDiagonal) return std::nullopt;
    return sampleAt(l, centre);
}

}  // namespace

std::vector<std::uint8_t> drawIcon(int size, IconShape shape) {
    const bool maskable = shape == IconShape::Maskable;
    const double span = maskable ? size * kMaskableSafeZone : size;
    const IconLayout layout((size - span) / 2, span);
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The covered samples' colours summed; on a maskable tile every sample is.
            int r = 0, g = 0, b = 0, covered = 0;
            const auto add = [&](std::optional<int> ink, int weight) {
                if (!ink && !maskable) return;
                const Rgb c = paletteRgb(ink.value_or(kTileBackground));
                r += weight * c.r;
                g += weight * c.g;
                b += weight * c.b;
                covered += weight;
            };
            if (const std::optional<std::optional<int>> whole = uniformPixel(layout, x, y)) {
                add(*whole, kSamples);
            } else {
                for (int sy = 0; sy < kSamplesPerSide; ++sy) {
                    for (int sx = 0; sx < kSamplesPerSide; ++sx) {
                        add(sampleAt(layout, {x + (sx + 0.5) / kSamplesPerSide, y + (sy + 0.5) / kSamplesPerSide}), 1);
                    }
                }
            }
            const auto average = [&](int sum) { return static_cast<std::uint8_t>(covered ? (sum + covered / 2) / covered : 0); };
            rgba.push_back(average(r));
            rgba.push_back(average(g));
            rgba.push_back(average(b));
            rgba.push_back(static_cast<std::uint8_t>((covered * 255 + kSamples / 2) / kSamples));
        }
    }
    return rgba;
}

}  // namespace tarnivel
