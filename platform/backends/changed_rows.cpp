// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/changed_rows.h"

#include <cstring>

namespace tarnivel {

namespace {
const std::uint8_t* row(const PagePixels& pixels, int y) { return pixels.data() + y * kPageWidth; }
}  // namespace

std::optional<RowSpan> changedRows(const PagePixels& latest, const PagePixels& shown) {
    RowSpan rows;
    while (rows.top < kPageHeight && std::memcmp(row(latest, rows.top), row(shown, rows.top), kPageWidth) == 0) ++rows.top;
    if (rows.top == kPageHeight) return std::nullopt;
    while (std::memcmp(row(latest, rows.bottom), row(shown, rows.bottom), kPageWidth) == 0) --rows.bottom;
    return rows;
}

void markShown(PagePixels& shown, const PagePixels& latest, RowSpan rows) {
    std::memcpy(shown.data() + rows.top * kPageWidth, latest.data() + rows.top * kPageWidth,
                static_cast<std::size_t>(rows.bottom - rows.top + 1) * kPageWidth);
}

}  // namespace tarnivel
