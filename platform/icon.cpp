// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/screen.h"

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
constexpr double kPhasorAngleDegrees = 55;
constexpr int kSamplesPerSide = 5;  // 25 samples a pixel smooth the edges
constexpr double kMaskableSafeZone = 0.8;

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
    double curveLeft, curveRight;
    std::vector<Point> curve;

    IconLayout(double origin, double span) {
        circleWidth = std::max(1.5, 0.07 * span);
        curveWidth = std::max(2.0, 0.09 * span);
        shaftWidth = std::max(2.0, 0.085 * span);
        centre = {origin + span / 2, origin + span / 2};
        radius = span / 2 - circleWidth / 2;
        const double angle = kPhasorAngleDegrees * kPi / 180;
        const Point direction{std::cos(angle), -std::sin(angle)};
        const Point normal{-direction.y, direction.x};
        tip = centre + (radius - circleWidth / 2) * direction;
        const double headLength = std::max(4.0, 0.2 * span);
        const double headHalfWidth = std::max(2.5, 0.11 * span);
        headBase = tip - headLength * direction;
        headLeft = headBase + headHalfWidth * normal;
        headRight = headBase - headHalfWidth * normal;
        const double halfPeriod = 0.62 * radius, amplitude = 0.48 * radius, axis = centre.y + 0.12 * radius;
        curveLeft = centre.x - halfPeriod;
        curveRight = centre.x + halfPeriod;
        const int steps = std::max(24, static_cast<int>(span));
        for (int i = 0; i <= steps; ++i) {
            const double x = curveLeft + (curveRight - curveLeft) * i / steps;
            curve.push_back({x, axis - amplitude * std::sin(2 * kPi * i / steps)});
        }
    }

    double distanceToCurve(Point p) const {
        const double reach = curveWidth / 2 + 1;
        const double step = (curveRight - curveLeft) / (curve.size() - 1);
        const int first = std::max(0, static_cast<int>((p.x - reach - curveLeft) / step));
        const int last = std::min(static_cast<int>(curve.size()) - 1, static_cast<int>((p.x + reach - curveLeft) / step) + 1);
        double nearest = 1e9;
        for (int i = first; i < last; ++i) nearest = std::min(nearest, distanceToSegment(p, curve[i], curve[i + 1]));
        return nearest;
    }
};

struct Colour {
    double r, g, b, a;
};

Colour opaque(int attribute, double alpha = 1.0) {
    const Rgb c = paletteRgb(attribute);
    return {double(c.r), double(c.g), double(c.b), alpha};
}

// The colour at one sample point: the topmost part that covers it, if any.
std::optional<Colour> sampleAt(const IconLayout& l, Point p) {
    if (insideTriangle(p, l.tip, l.headLeft, l.headRight)) return opaque(kPhasorInk);
    const double shaft = distanceToSegment(p, l.centre, l.headBase);
    if (shaft <= l.shaftWidth / 2) return opaque(kPhasorInk);
    const double curve = l.distanceToCurve(p);
    if (curve <= l.curveWidth / 2) return opaque(kCurveInk);
    const double fromCentre = length(p - l.centre);
    if (std::abs(fromCentre - l.radius) <= l.circleWidth / 2) return opaque(kCircleInk);
    if (fromCentre < l.radius) return opaque(kDialInk);
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> drawIcon(int size, IconShape shape) {
    const bool maskable = shape == IconShape::Maskable;
    const double span = maskable ? size * kMaskableSafeZone : size;
    const IconLayout layout((size - span) / 2, span);
    const Colour tile = maskable ? opaque(kTileBackground) : Colour{0, 0, 0, 0};
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Premultiplied sums over the samples of the pixel.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamplesPerSide; ++sy) {
                for (int sx = 0; sx < kSamplesPerSide; ++sx) {
                    const Point p{x + (sx + 0.5) / kSamplesPerSide, y + (sy + 0.5) / kSamplesPerSide};
                    const Colour c = sampleAt(layout, p).value_or(tile);
                    const Colour& under = tile;
                    const double alpha = c.a + under.a * (1 - c.a);
                    r += c.r * c.a + under.r * under.a * (1 - c.a);
                    g += c.g * c.a + under.g * under.a * (1 - c.a);
                    b += c.b * c.a + under.b * under.a * (1 - c.a);
                    a += alpha;
                }
            }
            const auto channel = [&](double premultiplied) {
                return static_cast<std::uint8_t>(a > 0 ? std::clamp(premultiplied / a, 0.0, 255.0) + 0.5 : 0);
            };
            constexpr double kSamples = kSamplesPerSide * kSamplesPerSide;
            rgba.push_back(channel(r));
            rgba.push_back(channel(g));
            rgba.push_back(channel(b));
            rgba.push_back(static_cast<std::uint8_t>(a / kSamples * 255 + 0.5));
        }
    }
    return rgba;
}

}  // namespace tarnivel
