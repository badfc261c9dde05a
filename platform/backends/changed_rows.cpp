// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/changed_rows.h"

#include <cstring>

namespace tarnivel {

namespace {
// Rows lie one after another without padding, one byte a pixel.
const std::uint8_t* row(const PagePixels& pixels, int y) { return pixels.data() + y * kPageWidth; }
}  // namespace

std::optional<RowSpan> changedRows(const PagePixels& latest, const PagePixels& shown) {
    RowSpan rows;
    while (rows.top < kPageHeight && std::memcmp(row(latest, rows.top), row(shown, rows.top), kPageWidth) == 0) ++rows.top;
    // This return also protects the next loop, which has no bound of its own: it stops at the
    // latest at rows.top, a row known to differ.
    if (rows.top == kPageHeight) return std::nullopt;
    while (std::memcmp(row(latest, rows.bottom), row(shown, rows.bottom), kPageWidth) == 0) --rows.bottom;
    return rows;
}

// Eight pixels at a time from each end of each row, to the eight pixels; the ends found
// so far bound the search in the rows below.
ColumnRange changedColumns(const PagePixels& latest, const PagePixels& shown, RowSpan rows) {
    constexpr int kWord = 8, kWords = kPageWidth / kWord;
    static_assert(kPageWidth % kWord == 0);
    const auto word = [](const PagePixels& pixels, int y, int w) {
        std::uint64_t value;
        std::memcpy(&value, row(pixels, y) + w * kWord, kWord);
        return value;
    };
    // Both start outside the page, meaning nothing found yet; each row can only move leftWord down
    // and rightWord up.
    int leftWord = kWords, rightWord = -1;
    for (int y = rows.top; y <= rows.bottom; ++y) {
        int w = 0;
        while (w < leftWord && word(latest, y, w) == word(shown, y, w)) ++w;
        if (w == kWords) continue;  // the row is unchanged
        // Once a difference is known, an unchanged row stops the searches at leftWord and
        // rightWord themselves, so both keep their values.
        leftWord = w;
        w = kWords - 1;
        while (w > rightWord && word(latest, y, w) == word(shown, y, w)) --w;
        rightWord = w;
    }
    if (rightWord < 0) return ColumnRange{};
    // Words 2 to 5 give columns 16 to 47, the right end being the last pixel of its word.
    return ColumnRange{leftWord * kWord, rightWord * kWord + kWord - 1};
}

void changedRuns(const PagePixels& latest, const PagePixels& shown, int y, std::vector<ColumnRange>& runs) {
    constexpr int kWord = 8, kJoinedGap = 32;
    runs.clear();
    for (int x = 0; x < kPageWidth; x += kWord) {
        if (std::memcmp(row(latest, y) + x, row(shown, y) + x, kWord) == 0) continue;
        // After a run that ends at column 7, a difference at 32 leaves a gap of 24 and extends the
        // run to 39; one at 40 leaves 32 and starts a new run.
        if (!runs.empty() && x - runs.back().right - 1 < kJoinedGap) {
            runs.back().right = x + kWord - 1;
        } else {
            runs.push_back({x, x + kWord - 1});
        }
    }
}

void markShown(PagePixels& shown, const PagePixels& latest, RowSpan rows) {
    // Both ends of the span are inclusive, hence the + 1. Rows outside it stay as they were, so
    // their differences are still found next time.
    std::memcpy(shown.data() + rows.top * kPageWidth, latest.data() + rows.top * kPageWidth,
                static_cast<std::size_t>(rows.bottom - rows.top + 1) * kPageWidth);
}

}  // namespace tarnivel
