// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A scoped clip rectangle: while a ClipRegion lives, drawing of every kind (lines, boxes,
// arcs, points, fills, texts; clearing the page excepted) reaches only the pixels inside
// its rectangle. A page clips the drawings of one panel to that panel this way, so that
// nothing the panel draws reaches past the box it erases. Regions nest: an inner one is
// cut to the outer one, and the outer one holds again when the inner one ends.
#pragma once

#include "platform/page/screen.h"

namespace tarnivel {

class ClipRegion {
public:
    // The rectangle (x1, y1)-(x2, y2), inclusive, corners in any order, cut to the clip
    // in force.
    ClipRegion(int x1, int y1, int x2, int y2);
    ~ClipRegion();
    ClipRegion(const ClipRegion&) = delete;
    ClipRegion& operator=(const ClipRegion&) = delete;

private:
    ClipRect outer_;
};

}  // namespace tarnivel
