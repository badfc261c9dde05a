// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the page that changed since the frame a backend shows: a backend that
// keeps its own copy of the shown frame sends only those rows again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/page/screen.h"

namespace tarnivel {

using PagePixels = std::array<std::uint8_t, kPageWidth * kPageHeight>;

// Page rows top to bottom (inclusive).
struct RowSpan {
    int top = 0;
    int bottom = kPageHeight - 1;
};

// Page columns left to right (inclusive).
struct ColumnRange {
    int left = 0;
    int right = kPageWidth - 1;
};

// The first and last row in which latest differs from shown; nothing if none does.
std::optional<RowSpan> changedRows(const PagePixels& latest, const PagePixels& shown);
// Columns that hold every difference of latest from shown within the rows, to eight
// pixels (the whole width if none differs).
ColumnRange changedColumns(const PagePixels& latest, const PagePixels& shown, RowSpan rows);
// The runs of columns in which row y of latest differs from shown, to eight pixels,
// left to right; runs less than 32 pixels apart are one.
void changedRuns(const PagePixels& latest, const PagePixels& shown, int y, std::vector<ColumnRange>& runs);
// The rows are shown now: copies them from latest into shown.
void markShown(PagePixels& shown, const PagePixels& latest, RowSpan rows);

}  // namespace tarnivel
