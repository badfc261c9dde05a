// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of a phasor diagram, placed together after its arrows and lines: each one
// keeps the place the page gives it where that place is free, and otherwise stands at
// the nearest free place beside the arrow it names, as map labelling places names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/page/screen.h"

namespace tarnivel::common {

struct LabelPoint {
    double x, y;
};

struct PhasorLabel {
    double x, y;  // the place the page gives the label (top left of its cells, font 32)
    int colour;
    std::string text;
    // Points of the arrow the label names (its tip, its middle): the label may move to
    // any place beside them.
    std::vector<LabelPoint> anchors;
    // Where the label may stand, within the clip in force (all of it when not given).
    std::optional<ClipRect> room = std::nullopt;
};

// The arrow from (x, y) turned to angleDegrees and length pixels long: its tip and middle.
std::vector<LabelPoint> arrowPoints(double x, double y, double angleDegrees, double length);

// Draws the labels in font 32. A place is free where every pixel of the label's ink and
// every pixel next to it (sideways or diagonally) shows the page background and lies
// inside the label's room. The labels whose own places are free are drawn first, in
// their order; each of the others then takes, in its order, the free place nearest its
// own within 12 pixels of one of its anchors, or where there is none, the place there
// that touches the fewest ink pixels. Returns where each label was drawn.
std::vector<LabelPoint> placeLabels(const std::vector<PhasorLabel>& labels);

}  // namespace tarnivel::common
