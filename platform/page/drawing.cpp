// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/page/draw_commands.h"
#include "platform/page/screen.h"
#include "platform/text/text_cells.h"

namespace tarnivel {

namespace {

struct PenState {
    PenPosition pen{kPageWidth / 2, kPageHeight / 2};
    int colour = 15;
};

PenState& state() {
    static PenState s;
    return s;
}

// Whole pixels, half away from zero (as std::lround, without the library call); values
// far off the page are held where they still clip correctly.
int px(double v) {
    constexpr double kFarOff = 1 << 24;
    if (!(v > -kFarOff)) return -static_cast<int>(kFarOff);  // also NaN
    if (v > kFarOff) return static_cast<int>(kFarOff);
    const int whole = static_cast<int>(v);  // towards zero; below 2^24 the rest is exact
    const double rest = v - whole;
    return whole + (rest >= 0.5) - (rest <= -0.5);
}

// Steps from (x1, y1) to (x2, y2), pattern bit `bit` first. Unchecked, both ends and so
// every point between lie inside the clip and are written straight into the page;
// checked, each point is tested against the clip.
template <bool kChecked>
void rasterLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern, int bit) {
    std::uint8_t* const pixels = screen().pixels.data();
    // Inside the clip: 0 <= x - left <= width - 1, one unsigned comparison per axis.
    const ClipRect& clip = screen().clip;
    const unsigned clipWidth = clip.right - clip.left, clipHeight = clip.bottom - clip.top;
    const auto inside = [&](int x, int y) {
        return static_cast<unsigned>(x - clip.left) <= clipWidth && static_cast<unsigned>(y - clip.top) <= clipHeight;
    };
    if (kChecked && (clip.right < clip.left || clip.bottom < clip.top)) return;  // an empty clip
    const auto value = static_cast<std::uint8_t>(colour & 15);
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1;;) {
        if ((pattern >> bit) & 1) {
            if (!kChecked || inside(x, y)) pixels[y * kPageWidth + x] = value;
        }
        bit = (bit - 1) & 15;
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Cuts the line to the part that can reach the page (Liang-Barsky), so that a line
// with far-off ends costs no more than one across the page. False if none is left.
bool clipToPage(double& x1, double& y1, double& x2, double& y2) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    constexpr double kMargin = 1;  // rounding the cut ends must not lose an edge pixel
    if (!edge(-dx, x1 + kMargin) || !edge(dx, kPageWidth - 1 + kMargin - x1) || !edge(-dy, y1 + kMargin) ||
        !edge(dy, kPageHeight - 1 + kMargin - y1)) {
        return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

void plotLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern) {
    int bit = 15;  // the pattern's first
    if (!Screen::onPage(x1, y1) || !Screen::onPage(x2, y2)) {
        double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
        if (!clipToPage(cx1, cy1, cx2, cy2)) {
            screen().touch();
            return;
        }
        const int sx = px(cx1), sy = px(cy1);
        // Keep the pattern in step with the pixels cut off before the page.
        const long skipped = std::max(std::labs(static_cast<long>(sx) - x1), std::labs(static_cast<long>(sy) - y1));
        bit = static_cast<int>(((bit - skipped) % 16 + 16) % 16);
        x1 = sx;
        y1 = sy;
        x2 = px(cx2);
        y2 = px(cy2);
    }
    const ClipRect& clip = screen().clip;
    if (clip.contains(x1, y1) && clip.contains(x2, y2)) {
        rasterLine<false>(x1, y1, x2, y2, colour, pattern, bit);
    } else {
        rasterLine<true>(x1, y1, x2, y2, colour, pattern, bit);
    }
    screen().touch();
}

// The first octant of a circle (x >= y >= 0), by the midpoint algorithm.
std::vector<PenPosition> firstOctant(int radius) {
    std::vector<PenPosition> points;
    int x = radius, y = 0, err = 1 - radius;
    while (x >= y) {
        points.push_back({x, y});
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    return points;
}

// The eight mirror images of a first-octant point (x, y) as offsets on the page,
// dx = xx x + xy y and dy = yx x + yy y, each with the octant its points lie in (octant
// k: from k/8 to (k+1)/8 of a turn, anticlockwise as seen on the page, ends included).
struct Mirror {
    int xx, xy, yx, yy;
    int octant;
};
constexpr Mirror kMirrors[8] = {
    {1, 0, 0, 1, 7},  {0, 1, 1, 0, 6},  {0, -1, 1, 0, 5}, {-1, 0, 0, 1, 4},
    {-1, 0, 0, -1, 3}, {0, -1, -1, 0, 2}, {0, 1, -1, 0, 1}, {1, 0, 0, -1, 0},
};

// The points of a circle, each first-octant point mirrored eight times.
template <typename Visit>
void circlePoints(int radius, Visit visit) {
    for (const PenPosition& p : firstOctant(radius)) {
        for (const Mirror& m : kMirrors) visit(m.xx * p.x + m.xy * p.y, m.yx * p.x + m.yy * p.y);
    }
}

constexpr double kTurn = 2 * std::numbers::pi;

double normalisedAngle(double radians) { return radians - kTurn * std::floor(radians / kTurn); }

// Which points of a circle's eight octants an arc reaches, so that only the octants
// with an end of the arc in them need each point's angle. An octant counts as all in
// or all out only with a margin far above the rounding of the angles, so the arc keeps
// exactly the points that comparing every angle gives.
class ArcOctants {
public:
    enum class Reach { None, All, Some };

    // along(angle): the angle measured from the arc's start, in [-slack, turn - slack);
    // a point is on the arc when along <= last.
    template <typename Along>
    ArcOctants(Along along, double last, double slack) {
        constexpr double kMargin = 1e-9;
        constexpr double kOctant = kTurn / 8;
        for (int k = 0; k < 8; ++k) {
            const double low = along(k * kOctant), high = low + kOctant;
            if (low < -slack + kMargin || high > kTurn - slack - kMargin) {
                reach_[k] = Reach::Some;  // the octant may wrap round past the start
            } else if (high <= last - kMargin) {
                reach_[k] = Reach::All;
            } else if (low > last + kMargin) {
                reach_[k] = Reach::None;
            } else {
                reach_[k] = Reach::Some;
            }
        }
    }

    Reach reach(int octant) const { return reach_[octant]; }

private:
    Reach reach_[8];
};

}  // namespace

void setGraphicsMode() {
    Screen& page = screen();
    page.pixels.fill(0);
    page.backgroundColour = 0;
    page.touch();
    state() = PenState{};
    resetDrawCommandState();
    homeTextCursor();
}

void clearPage() {
    screen().pixels.fill(0);
    screen().touch();
    homeTextCursor();
}

void setColours(int foreground) { state().colour = foreground & 15; }

void setColours(int foreground, int background) {
    setColours(foreground);
    screen().backgroundColour = background & 63;
    screen().touch();
}

int currentColour() { return state().colour; }

PenPosition penPosition() { return state().pen; }
void setPenPosition(int x, int y) { state().pen = {x, y}; }

void drawLine(double x1, double y1, double x2, double y2) { drawLine(x1, y1, x2, y2, state().colour); }

void drawLine(double x1, double y1, double x2, double y2, int colour, LineStyle style) {
    plotLine(px(x1), px(y1), px(x2), px(y2), colour, static_cast<std::uint16_t>(style));
    setPenPosition(px(x2), px(y2));
}

void drawBox(double x1, double y1, double x2, double y2) { drawBox(x1, y1, x2, y2, state().colour); }

void drawBox(double x1, double y1, double x2, double y2, int colour) {
    const int l = px(x1), t = px(y1), r = px(x2), b = px(y2);
    plotLine(l, t, r, t, colour, 0xFFFF);
    plotLine(r, t, r, b, colour, 0xFFFF);
    plotLine(r, b, l, b, colour, 0xFFFF);
    plotLine(l, b, l, t, colour, 0xFFFF);
    setPenPosition(r, b);
}

void fillBox(double x1, double y1, double x2, double y2) { fillBox(x1, y1, x2, y2, state().colour); }

void fillBox(double x1, double y1, double x2, double y2, int colour) {
    const int l = px(x1), t = px(y1), r = px(x2), b = px(y2);
    // Clipped once, then filled row by row.
    Screen& page = screen();
    const ClipRect& clip = page.clip;
    const int left = std::max(clip.left, std::min(l, r)), right = std::min(clip.right, std::max(l, r));
    const int top = std::max(clip.top, std::min(t, b)), bottom = std::min(clip.bottom, std::max(t, b));
    if (left <= right) {
        const auto value = static_cast<std::uint8_t>(colour & 15);
        for (int y = top; y <= bottom; ++y) {
            std::uint8_t* row = page.pixels.data() + y * kPageWidth;
            std::fill(row + left, row + right + 1, value);
        }
    }
    page.touch();
    setPenPosition(r, b);
}

void drawCircle(double cx, double cy, double radius, int colour) {
    const int x0 = px(cx), y0 = px(cy), r = px(radius);
    if (r > 0) {
        Screen& page = screen();
        circlePoints(r, [&](int dx, int dy) { page.plot(x0 + dx, y0 + dy, colour); });
        page.touch();
    }
    setPenPosition(x0, y0);
}

void drawArc(double cx, double cy, double radius, int colour, double startRadians, double endRadians) {
    const int x0 = px(cx), y0 = px(cy), r = px(radius);
    const double start = normalisedAngle(startRadians);
    double span = normalisedAngle(endRadians) - start;
    if (span < 0) span += kTurn;
    if (r > 0) {
        Screen& page = screen();
        const double slack = 0.5 / r;  // half a pixel of angle, so the ends are reached
        const auto along = [&](double radians) { return normalisedAngle(radians - start + slack) - slack; };
        const ArcOctants octants(along, span + slack, slack);
        const std::vector<PenPosition> points = firstOctant(r);
        for (const Mirror& m : kMirrors) {
            const ArcOctants::Reach reach = octants.reach(m.octant);
            if (reach == ArcOctants::Reach::None) continue;
            for (const PenPosition& p : points) {
                const int dx = m.xx * p.x + m.xy * p.y, dy = m.yx * p.x + m.yy * p.y;
                if (!page.clip.contains(x0 + dx, y0 + dy)) continue;
                if (reach == ArcOctants::Reach::All || along(std::atan2(-dy, dx)) <= span + slack) {
                    page.plot(x0 + dx, y0 + dy, colour);
                }
            }
        }
        page.touch();
    }
    setPenPosition(x0, y0);
}

void setPoint(double x, double y) { setPoint(x, y, state().colour); }

void setPoint(double x, double y, int colour) {
    const int ix = px(x), iy = px(y);
    screen().plot(ix, iy, colour);
    screen().touch();
    setPenPosition(ix, iy);
}

void erasePoint(double x, double y) { setPoint(x, y, 0); }

void floodFill(double x, double y, int fillColour, int borderColour) {
    Screen& page = screen();
    const int sx = px(x), sy = px(y);
    const int border = borderColour & 15;
    if (!Screen::onPage(sx, sy) || page.at(sx, sy) == border) return;
    std::vector<bool> visited(kPageWidth * kPageHeight, false);
    const auto open = [&](int cx, int cy) {
        return Screen::onPage(cx, cy) && !visited[cy * kPageWidth + cx] && page.at(cx, cy) != border;
    };
    std::vector<PenPosition> seeds{{sx, sy}};
    while (!seeds.empty()) {
        auto [cx, cy] = seeds.back();
        seeds.pop_back();
        if (!open(cx, cy)) continue;
        int left = cx, right = cx;
        while (open(left - 1, cy)) --left;
        while (open(right + 1, cy)) ++right;
        for (int i = left; i <= right; ++i) {
            visited[cy * kPageWidth + i] = true;
            page.plot(i, cy, fillColour);
        }
        for (int ny : {cy - 1, cy + 1}) {
            for (int i = left; i <= right; ++i) {
                if (open(i, ny) && !open(i - 1, ny)) seeds.push_back({i, ny});
                else if (i == left && open(i, ny)) seeds.push_back({i, ny});
            }
        }
    }
    page.touch();
}

}  // namespace tarnivel
