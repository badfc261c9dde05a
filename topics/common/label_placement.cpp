// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"

namespace tarnivel::common {

namespace {

constexpr int kBeside = 12;  // how far a moved label's ink may stand from its anchor

struct Offset {
    int x, y;
};

// The label's ink pixels relative to the top left of its first cell.
struct LabelInk {
    std::vector<Offset> pixels;
    InkBox box;
};

LabelInk inkOf(const std::string& text) {
    LabelInk ink{{}, textInkBox(kFontSmall, 1, text)};
    const Font& font = fontForSlot(kFontSmall);
    int left = 0;
    for (unsigned char code : toCp437(text)) {
        const Glyph& glyph = font.glyph(code);
        for (int row = 0; row < glyph.height(); ++row)
            for (int column = 0; column < 32; ++column)
                if (glyph.ink(column, row)) ink.pixels.push_back({left + column, row});
        left += glyph.width + 1;
    }
    return ink;
}

ClipRect roomOf(const PhasorLabel& label) {
    ClipRect room = screen().clip;
    if (label.room) {
        room.left = std::max(room.left, label.room->left);
        room.top = std::max(room.top, label.room->top);
        room.right = std::min(room.right, label.room->right);
        room.bottom = std::min(room.bottom, label.room->bottom);
    }
    return room;
}

bool isPageBackground(int attribute) { return attribute == 0 || attribute == (colBackground & 15); }

// The ink pixels of the label at (x, y) that lie outside its room or next to (or on)
// a pixel that is not background; counting stops above `enough`.
int touchingPixels(const LabelInk& ink, const ClipRect& room, long x, long y, int enough) {
    const Screen& page = screen();
    int count = 0;
    for (const Offset& o : ink.pixels) {
        const long px = x + o.x, py = y + o.y;
        bool touches = !room.contains(static_cast<int>(px), static_cast<int>(py));
        for (long dy = -1; dy <= 1 && !touches; ++dy)
            for (long dx = -1; dx <= 1 && !touches; ++dx) {
                const long nx = px + dx, ny = py + dy;
                if (nx < 0 || ny < 0 || nx >= kPageWidth || ny >= kPageHeight) continue;
                touches = !isPageBackground(page.at(static_cast<int>(nx), static_cast<int>(ny)));
            }
        if (touches && ++count > enough) return count;
    }
    return count;
}

// The page's place for the label, moved inside its room just far enough to show all
// of its ink (a label wider than its room keeps its left edge).
Offset ownPlace(const PhasorLabel& label, const LabelInk& ink, const ClipRect& room) {
    const auto inside = [](long at, int inkFirst, int inkLast, int roomFirst, int roomLast) {
        return static_cast<int>(std::max<long>(roomFirst - inkFirst, std::min<long>(at, roomLast - inkLast)));
    };
    return {inside(std::lround(label.x), ink.box.left, ink.box.right, room.left, room.right),
            inside(std::lround(label.y), ink.box.top, ink.box.bottom, room.top, room.bottom)};
}

// Which page pixels a label's ink may not cover, over the window of all its places
// beside its anchors: those outside its room and those on or next to other ink. Each
// pixel is looked at when a place first asks for it.
class BlockedPixels {
public:
    BlockedPixels(const ClipRect& room, int left, int top, int right, int bottom)
        : room_(room), left_(left), top_(top), width_(right - left + 1),
          known_(static_cast<std::size_t>(width_ * (bottom - top + 1)), kUnknown) {}
    bool at(int x, int y) {
        std::uint8_t& known = known_[static_cast<std::size_t>((y - top_) * width_ + (x - left_))];
        if (known == kUnknown) known = blocked(x, y) ? 1 : 0;
        return known == 1;
    }

private:
    static constexpr std::uint8_t kUnknown = 2;
    bool blocked(int x, int y) const {
        if (!room_.contains(x, y)) return true;
        const Screen& page = screen();
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, kPageHeight - 1); ++ny)
            for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, kPageWidth - 1); ++nx)
                if (!isPageBackground(page.at(nx, ny))) return true;
        return false;
    }
    ClipRect room_;
    int left_, top_, width_;
    std::vector<std::uint8_t> known_;
};

// The free place nearest the label's own among the places whose ink box lies within
// kBeside pixels of an anchor (an anchor outside the room counts at the room's edge);
// without one, the place there touching the fewest pixels, the nearest of those.
Offset bestPlace(const PhasorLabel& label, const LabelInk& ink, const ClipRect& room, Offset own) {
    struct Window {
        int left, top, right, bottom;
    };
    std::vector<Window> windows;
    for (const LabelPoint& a : label.anchors) {
        const int ax = std::clamp(static_cast<int>(std::lround(a.x)), room.left, room.right);
        const int ay = std::clamp(static_cast<int>(std::lround(a.y)), room.top, room.bottom);
        windows.push_back({ax - ink.box.right - kBeside, ay - ink.box.bottom - kBeside, ax - ink.box.left + kBeside,
                           ay - ink.box.top + kBeside});
    }
    windows.push_back({own.x, own.y, own.x, own.y});
    Window all = windows.back();
    for (const Window& w : windows)
        all = {std::min(all.left, w.left), std::min(all.top, w.top), std::max(all.right, w.right),
               std::max(all.bottom, w.bottom)};
    BlockedPixels blocked(room, all.left + ink.box.left, all.top + ink.box.top, all.right + ink.box.right,
                                all.bottom + ink.box.bottom);
    Offset best = own;
    int fewest = std::numeric_limits<int>::max();
    long nearest = std::numeric_limits<long>::max();
    const auto consider = [&](int x, int y) {
        const bool beside = std::any_of(windows.begin(), windows.end(), [&](const Window& w) {
            return x >= w.left && x <= w.right && y >= w.top && y <= w.bottom;
        });
        if (!beside) return;
        const long d = static_cast<long>(x - own.x) * (x - own.x) + static_cast<long>(y - own.y) * (y - own.y);
        if (fewest == 0 && d >= nearest) return;
        const int limit = d < nearest ? fewest : fewest - 1;
        int touching = 0;
        for (const Offset& o : ink.pixels)
            if (blocked.at(x + o.x, y + o.y) && ++touching > limit) return;
        fewest = touching;
        nearest = d;
        best = {x, y};
    };
    // Rings of places around the label's own, nearest first: once a free place is found,
    // no ring beyond its distance can hold a nearer one.
    const int farthest = std::max({own.x - all.left, all.right - own.x, own.y - all.top, all.bottom - own.y});
    for (int r = 0; r <= farthest; ++r) {
        if (fewest == 0 && static_cast<long>(r) * r >= nearest) break;
        for (int x = own.x - r; x <= own.x + r; ++x) {
            consider(x, own.y - r);
            if (r > 0) consider(x, own.y + r);
        }
        for (int y = own.y - r + 1; y <= own.y + r - 1; ++y) {
            consider(own.x - r, y);
            consider(own.x + r, y);
        }
    }
    return best;
}

}  // namespace

std::vector<LabelPoint> arrowPoints(double x, double y, double angleDegrees, double length) {
    const double a = angleDegrees * std::acos(-1.0) / 180;
    const double dx = std::cos(a) * length, dy = -std::sin(a) * length;
    return {{x + dx, y + dy}, {x + dx / 2, y + dy / 2}};
}

std::vector<LabelPoint> placeLabels(const std::vector<PhasorLabel>& labels) {
    std::vector<LabelInk> inks;
    std::vector<ClipRect> rooms;
    std::vector<Offset> places;
    for (const PhasorLabel& label : labels) {
        inks.push_back(inkOf(label.text));
        rooms.push_back(roomOf(label));
        places.push_back(ownPlace(label, inks.back(), rooms.back()));
    }
    const auto draw = [&](std::size_t i) {
        TextOut(places[i].y, places[i].x, labels[i].colour, kFontSmall, 1, labels[i].text);
    };
    std::vector<bool> placed(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (touchingPixels(inks[i], rooms[i], places[i].x, places[i].y, 0) > 0) continue;
        draw(i);
        placed[i] = true;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (placed[i]) continue;
        places[i] = bestPlace(labels[i], inks[i], rooms[i], places[i]);
        draw(i);
    }
    std::vector<LabelPoint> at;
    for (const Offset& p : places) at.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return at;
}

}  // namespace tarnivel::common
