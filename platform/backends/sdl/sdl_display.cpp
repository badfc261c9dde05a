// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/backends/changed_rows.h"
#include "platform/backends/sdl/window_icon.h"

namespace tarnivel {

SdlDisplay::~SdlDisplay() {
    if (window_) SDL_DestroyWindow(window_);
}

int SdlDisplay::fittingScale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    constexpr int kWindowDecoration = 40;  // the title bar and borders of the window
    return std::max(1, std::min(usable.w / kPageWidth, (usable.h - kWindowDecoration) / kPageHeight));
}

bool SdlDisplay::open(const Options& options, std::string& error) {
    int scale = options.scale > 0 ? options.scale : fittingScale();
    if (scale > fittingScale()) {
        scale = fittingScale();
        std::cerr << "tarnivel: --scale " << options.scale << " does not fit the screen; using --scale " << scale << '\n';
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // plain pixels, no 3D driver
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;  // shown with the first page
    window_ = SDL_CreateWindow("Tarnivel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPageWidth * scale,
                               kPageHeight * scale, flags);
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless to run without one";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kPageWidth / 2, kPageHeight / 2);
    setWindowIcon(window_);
    if (options.fullscreen) fullScreen_.set(window_, true);
    return true;
}

void SdlDisplay::setPage(const Screen& page) {
    latest_ = page.pixels;
    latestBackground_ = page.backgroundColour;
    pending_ = true;
}

void SdlDisplay::invalidate() {
    everything_ = true;
    pending_ = true;
}

void SdlDisplay::toggleFullscreen() {
    fullScreen_.set(window_, !fullScreen_.active(window_));
    invalidate();
}

void SdlDisplay::show() {
    if (!pending_ || !window_) return;
    pending_ = false;
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) {
        SDL_ShowWindow(window_);  // with its first page, so no empty frame comes before it
        everything_ = true;
    }
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;

    // The rows that differ from what the window shows.
    RowSpan rows;
    ColumnRange columns;
    if (!everything_ && latestBackground_ == shownBackground_) {
        const auto changed = changedRows(latest_, shown_);
        if (!changed) return;
        rows = *changed;
        columns = changedColumns(latest_, shown_, rows);
    }

    const PageArea area = fitPage(window->w, window->h);
    SDL_LockSurface(window);
    if (everything_) {
        fillMargins(window, area);
        rows = RowSpan{};
        columns = ColumnRange{};
    }
    const SDL_Rect changed = drawRows(window, area, rows, columns);
    SDL_UnlockSurface(window);

    if (everything_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    markShown(shown_, latest_, rows);
    shownBackground_ = latestBackground_;
    everything_ = false;
}

std::optional<PagePoint> SdlDisplay::pagePointAt(int windowX, int windowY) const {
    if (!window_) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return tarnivel::pagePointAt(fitPage(width, height), windowX, windowY);
}

std::optional<PagePoint> SdlDisplay::pagePointAtShare(float x, float y) const {
    if (!window_) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return pagePointAt(static_cast<int>(x * static_cast<float>(width)), static_cast<int>(y * static_cast<float>(height)));
}

// The window's black bands beside and below or above the page.
void SdlDisplay::fillMargins(SDL_Surface* window, const PageArea& area) {
    const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
    const SDL_Rect bands[] = {
        {0, 0, window->w, area.top},
        {0, area.top + area.height, window->w, window->h - area.top - area.height},
        {0, area.top, area.left, area.height},
        {area.left + area.width, area.top, window->w - area.left - area.width, area.height},
    };
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) SDL_FillRect(window, &band, black);
    }
}

namespace {

// `count` page pixels of a row at the page's own size.
void convertRow(const std::uint8_t* page, int count, const std::array<std::uint32_t, 16>& colours, std::uint32_t* out) {
    for (int x = 0; x < count; ++x) out[x] = colours[page[x]];
}

// Pixels of fewer than four bytes: each target column (first to last) shows the page
// column it falls in.
template <typename Pixel>
void convertNearestRow(const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                       const std::vector<int>& columns, int first, int last, Uint8* target) {
    auto* out = reinterpret_cast<Pixel*>(target);
    for (int x = first; x <= last; ++x) *out++ = static_cast<Pixel>(colours[page[columns[x]]]);
}

// The same for pixels of three bytes, stored as the low bytes of the value.
void convertNearestRow24(const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                         const std::vector<int>& columns, int first, int last, Uint8* target) {
    for (int x = first; x <= last; ++x, target += 3) {
        const std::uint32_t value = colours[page[columns[x]]];
        target[0] = static_cast<Uint8>(value);
        target[1] = static_cast<Uint8>(value >> 8);
        target[2] = static_cast<Uint8>(value >> 16);
    }
}

// Four bytes of 8-bit channels: pixels that can be mixed channel by channel.
bool mixable(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rloss == 0 && format->Gloss == 0 && format->Bloss == 0;
}

// The last page row (or column) a window row (or column) shows.
int lastPageRowOf(const ScaleStep& row) { return row.first + (row.nextShare > 0 ? 1 : 0); }

// The window rows (or columns) that show any of the page rows (or columns) first to
// last, as the first and last of them; last < first where none does.
std::pair<int, int> shownBy(const std::vector<ScaleStep>& steps, int first, int last) {
    const int count = static_cast<int>(steps.size());
    int from = 0;
    while (from < count && lastPageRowOf(steps[from]) < first) ++from;
    int to = from - 1;
    while (to + 1 < count && steps[to + 1].first <= last) ++to;
    return {from, to};
}

}  // namespace

void SdlDisplay::prepareSteps(const PageArea& area) {
    if (area.width != stepsWidth_ || area.height != stepsHeight_) {
        stepsWidth_ = area.width;
        stepsHeight_ = area.height;
        columnSteps_ = scaleSteps(area.width, kPageWidth);
        rowSteps_ = scaleSteps(area.height, kPageHeight);
        columnSpans_ = columnSpans(columnSteps_, kPageWidth);
        nearestColumns_.clear();
        for (const ScaleStep& step : columnSteps_) {
            nearestColumns_.push_back(step.first + (step.nextShare > kFullShare / 2));
        }
        // The page at its own size needs no scaled rows; they are made before they are read.
        scaledPage_ = area.factor == 1 ? nullptr
                                      : std::make_unique_for_overwrite<std::uint32_t[]>(
                                            static_cast<std::size_t>(area.width) * kPageHeight);
        scaledInPass_.assign(kPageHeight, 0);
    }
    ++pass_;  // the page changed since the rows were scaled
}

// A page row scaled sharply to the window's width, made once in a pass for the window rows that show it.
const std::uint32_t* SdlDisplay::scaledRow(int pageRow, const std::array<std::uint32_t, 16>& colours) {
    std::uint32_t* row = scaledPage_.get() + static_cast<std::size_t>(pageRow) * stepsWidth_;
    if (scaledInPass_[pageRow] != pass_) {
        const std::uint8_t* source = latest_.data() + pageRow * kPageWidth;
        if (!columnSpans_.empty()) {
            scaleRow(source, colours, columnSpans_, fromColumn_, toColumn_, row);
        } else {
            scaleRow(source, colours, columnSteps_, firstX_, lastX_, row);
        }
        scaledInPass_[pageRow] = pass_;
    }
    return row;
}

// A key's change on an enlarged page: each changed page row scaled again only in its
// changed columns (kept since the last frame elsewhere), and the window rows over it
// copied or mixed only there.
SDL_Rect SdlDisplay::drawChangedSharply(SDL_Surface* window, const PageArea& area, RowSpan rows,
                                        const std::array<std::uint32_t, 16>& colours) {
    const int width = area.width;
    int left = width, right = -1;
    for (int y = rows.top; y <= rows.bottom; ++y) {
        std::vector<ColumnRange>& changes = rowChanges_[static_cast<std::size_t>(y)];
        changes.clear();
        changedRuns(latest_, shown_, y, runs_);
        for (const ColumnRange& run : runs_) {
            // From the page pixel before the run: its mixed pixel shows the run's first.
            const int first = std::max(0, run.left - 1), last = run.right;
            scaleRow(latest_.data() + y * kPageWidth, colours, columnSpans_, first, last,
                     scaledPage_.get() + static_cast<std::size_t>(y) * width);
            const ColumnRange screenColumns{columnSpans_[static_cast<std::size_t>(first)].start,
                                            last + 1 < kPageWidth ? columnSpans_[static_cast<std::size_t>(last) + 1].start - 1
                                                                  : width - 1};
            changes.push_back(screenColumns);
            left = std::min(left, screenColumns.left);
            right = std::max(right, screenColumns.right);
        }
    }
    const auto [firstY, lastY] = shownBy(rowSteps_, rows.top, rows.bottom);
    if (right < 0 || firstY > lastY) return SDL_Rect{area.left, area.top, 0, 0};
    Uint8* const pixels = static_cast<Uint8*>(window->pixels);
    for (int y = firstY; y <= lastY; ++y) {
        const ScaleStep& row = rowSteps_[y];
        auto* target = reinterpret_cast<std::uint32_t*>(pixels + static_cast<long>(area.top + y) * window->pitch) + area.left;
        const std::uint32_t* upper = scaledPage_.get() + static_cast<std::size_t>(row.first) * width;
        for (int pageRow = std::max(row.first, rows.top); pageRow <= std::min(lastPageRowOf(row), rows.bottom); ++pageRow) {
            for (const ColumnRange& c : rowChanges_[static_cast<std::size_t>(pageRow)]) {
                const int count = c.right - c.left + 1;
                if (row.nextShare == 0) {
                    std::memcpy(target + c.left, upper + c.left, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
                } else {
                    mixRows(upper + c.left, upper + width + c.left, row.nextShare, count, target + c.left);
                }
            }
        }
    }
    return SDL_Rect{area.left + left, area.top + firstY, right - left + 1, lastY - firstY + 1};
}

// One window row: a scaled page row, or two mixed where the row falls between them.
void SdlDisplay::writeRow(SDL_Surface* window, const ScaleStep& row, const std::array<std::uint32_t, 16>& colours,
                          Uint8* target) {
    if (!mixable(window->format)) {
        const std::uint8_t* source = latest_.data() + (row.first + (row.nextShare > kFullShare / 2)) * kPageWidth;
        switch (window->format->BytesPerPixel) {
            case 4: convertNearestRow<Uint32>(source, colours, nearestColumns_, firstX_, lastX_, target); break;
            case 3: convertNearestRow24(source, colours, nearestColumns_, firstX_, lastX_, target); break;
            case 2: convertNearestRow<Uint16>(source, colours, nearestColumns_, firstX_, lastX_, target); break;
            default: convertNearestRow<Uint8>(source, colours, nearestColumns_, firstX_, lastX_, target); break;
        }
        return;
    }
    auto* out = reinterpret_cast<std::uint32_t*>(target);
    const int count = lastX_ - firstX_ + 1;
    const std::uint32_t* upper = scaledRow(row.first, colours) + firstX_;
    if (row.nextShare == 0) {
        std::memcpy(out, upper, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
    } else if (!columnSpans_.empty()) {
        const std::uint8_t* page = latest_.data() + row.first * kPageWidth;
        mixScaledRows(page, page + kPageWidth, columnSpans_, upper - firstX_, scaledRow(row.first + 1, colours),
                      row.nextShare, firstX_, lastX_, out);
    } else {
        mixRows(upper, scaledRow(row.first + 1, colours) + firstX_, row.nextShare, count, out);
    }
}

// Converts the page rows and columns into the locked window surface in one pass:
// palette index to the window's pixel value and scaled. Returns the target rectangle.
SDL_Rect SdlDisplay::drawRows(SDL_Surface* window, const PageArea& area, RowSpan rows, ColumnRange columns) {
    const std::array<Rgb, 16> palette = paletteWithBackground(latestBackground_);
    std::array<std::uint32_t, 16> colours;
    for (int i = 0; i < 16; ++i) colours[i] = SDL_MapRGB(window->format, palette[i].r, palette[i].g, palette[i].b);
    prepareSteps(area);

    const bool onlyChangedRows = !everything_ && latestBackground_ == shownBackground_;
    if (onlyChangedRows && !columnSpans_.empty() && mixable(window->format)) {
        return drawChangedSharply(window, area, rows, colours);
    }
    const auto [firstY, lastY] = shownBy(rowSteps_, rows.top, rows.bottom);
    std::tie(firstX_, lastX_) = shownBy(columnSteps_, columns.left, columns.right);
    if (firstX_ > lastX_ || firstY > lastY) return SDL_Rect{area.left, area.top, 0, 0};
    fromColumn_ = columnSteps_[firstX_].first;
    toColumn_ = columnSteps_[lastX_].first;
    const int width = lastX_ - firstX_ + 1;

    // A row that shows the same as before is left as it is.
    const auto changed = [&](int pageRow) {
        const auto at = static_cast<std::size_t>(pageRow) * kPageWidth;
        return std::memcmp(latest_.data() + at, shown_.data() + at, kPageWidth) != 0;
    };
    Uint8* const pixels = static_cast<Uint8*>(window->pixels);
    const int bytes = window->format->BytesPerPixel;
    const bool ownSize = area.factor == 1 && mixable(window->format);
    for (int y = firstY; y <= lastY; ++y) {
        const ScaleStep& row = rowSteps_[y];
        if (onlyChangedRows && !changed(row.first) && !(row.nextShare > 0 && changed(row.first + 1))) continue;
        Uint8* target = pixels + static_cast<long>(area.top + y) * window->pitch + (area.left + firstX_) * bytes;
        if (ownSize) {
            convertRow(latest_.data() + row.first * kPageWidth + fromColumn_, width, colours,
                       reinterpret_cast<std::uint32_t*>(target));
        } else {
            writeRow(window, row, colours, target);
        }
    }
    return SDL_Rect{area.left + firstX_, area.top + firstY, width, lastY - firstY + 1};
}

}  // namespace tarnivel
