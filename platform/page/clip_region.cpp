// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page/clip_region.h"

#include <algorithm>

#include "platform/page/screen.h"

namespace tarnivel {

// outer_ is copied before the body narrows the clip. With x from 50 to 20 in a clip of 0..30, left
// becomes 20 and right 30.
ClipRegion::ClipRegion(int x1, int y1, int x2, int y2) : outer_(screen().clip) {
    ClipRect& clip = screen().clip;
    clip.left = std::max(outer_.left, std::min(x1, x2));
    clip.right = std::min(outer_.right, std::max(x1, x2));
    clip.top = std::max(outer_.top, std::min(y1, y2));
    clip.bottom = std::min(outer_.bottom, std::max(y1, y2));
}

// Regions must end in reverse order, since each puts back the clip it found.
ClipRegion::~ClipRegion() { screen().clip = outer_; }

}  // namespace tarnivel
