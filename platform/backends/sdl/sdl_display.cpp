// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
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
    if (!everything_ && latestBackground_ == shownBackground_) {
        const auto changed = changedRows(latest_, shown_);
        if (!changed) return;
        rows = *changed;
    }

    const PageArea area = fitPage(window->w, window->h);
    SDL_LockSurface(window);
    if (everything_) {
        fillMargins(window, area);
        rows = RowSpan{};
    }
    const SDL_Rect changed = drawRows(window, area, rows.top, rows.bottom);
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

// A whole row at a whole factor: each page pixel as `factor` copies.
void convertScaledRow(const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours, int factor,
                      std::uint32_t* out) {
    if (factor == 1) {  // the common cases, kept simple for the compiler
        for (int x = 0; x < kPageWidth; ++x) out[x] = colours[page[x]];
        return;
    }
    if (factor == 2) {
        for (int x = 0; x < kPageWidth; ++x) out[2 * x] = out[2 * x + 1] = colours[page[x]];
        return;
    }
    for (int x = 0; x < kPageWidth; ++x) {
        const std::uint32_t value = colours[page[x]];
        for (int k = 0; k < factor; ++k) *out++ = value;
    }
}

// Pixels of fewer than four bytes: each target column shows the page column it falls in.
template <typename Pixel>
void convertNearestRow(const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                       const std::vector<int>& columns, Uint8* target) {
    auto* out = reinterpret_cast<Pixel*>(target);
    for (std::size_t x = 0; x < columns.size(); ++x) out[x] = static_cast<Pixel>(colours[page[columns[x]]]);
}

// The same for pixels of three bytes, stored as the low bytes of the value.
void convertNearestRow24(const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                         const std::vector<int>& columns, Uint8* target) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const std::uint32_t value = colours[page[columns[x]]];
        target[3 * x] = static_cast<Uint8>(value);
        target[3 * x + 1] = static_cast<Uint8>(value >> 8);
        target[3 * x + 2] = static_cast<Uint8>(value >> 16);
    }
}

// Four bytes of 8-bit channels: pixels that can be mixed channel by channel.
bool mixable(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rloss == 0 && format->Gloss == 0 && format->Bloss == 0;
}

// The last page row a window row shows.
int lastPageRowOf(const ScaleStep& row) { return row.first + (row.nextShare > 0 ? 1 : 0); }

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
        for (auto& row : scaledRows_) row.assign(static_cast<std::size_t>(area.width), 0);
    }
    scaledFrom_ = {-1, -1};  // the page changed since they were made
}

// A page row scaled sharply to the window's width, made once for the window rows that show it.
const std::uint32_t* SdlDisplay::scaledRow(int pageRow, const std::array<std::uint32_t, 16>& colours) {
    std::vector<std::uint32_t>& row = scaledRows_[pageRow & 1];
    if (scaledFrom_[pageRow & 1] != pageRow) {
        const std::uint8_t* source = latest_.data() + pageRow * kPageWidth;
        if (!columnSpans_.empty()) {
            scaleRow(source, colours, columnSpans_, row.data());
        } else {
            scaleRow(source, colours, columnSteps_, row.data());
        }
        scaledFrom_[pageRow & 1] = pageRow;
    }
    return row.data();
}

// One window row: a scaled page row, or two mixed where the row falls between them.
void SdlDisplay::writeRow(SDL_Surface* window, const ScaleStep& row, const std::array<std::uint32_t, 16>& colours,
                          Uint8* target) {
    if (!mixable(window->format)) {
        const std::uint8_t* source = latest_.data() + (row.first + (row.nextShare > kFullShare / 2)) * kPageWidth;
        switch (window->format->BytesPerPixel) {
            case 4: convertNearestRow<Uint32>(source, colours, nearestColumns_, target); break;
            case 3: convertNearestRow24(source, colours, nearestColumns_, target); break;
            case 2: convertNearestRow<Uint16>(source, colours, nearestColumns_, target); break;
            default: convertNearestRow<Uint8>(source, colours, nearestColumns_, target); break;
        }
        return;
    }
    auto* out = reinterpret_cast<std::uint32_t*>(target);
    const std::uint32_t* upper = scaledRow(row.first, colours);
    if (row.nextShare == 0) {
        std::memcpy(out, upper, columnSteps_.size() * sizeof(std::uint32_t));
    } else {
        mixRows(upper, scaledRow(row.first + 1, colours), row.nextShare, static_cast<int>(columnSteps_.size()),
                out);
    }
}

// Converts the page rows top to bottom into the locked window surface in one pass:
// palette index to the window's pixel value and scaled. Returns the target rectangle.
SDL_Rect SdlDisplay::drawRows(SDL_Surface* window, const PageArea& area, int top, int bottom) {
    const std::array<Rgb, 16> palette = paletteWithBackground(latestBackground_);
    std::array<std::uint32_t, 16> colours;
    for (int i = 0; i < 16; ++i) colours[i] = SDL_MapRGB(window->format, palette[i].r, palette[i].g, palette[i].b);
    prepareSteps(area);

    // The window rows that show any of the page rows top to bottom.
    int firstY = 0;
    while (firstY < area.height && lastPageRowOf(rowSteps_[firstY]) < top) ++firstY;
    int lastY = firstY - 1;
    while (lastY + 1 < area.height && rowSteps_[lastY + 1].first <= bottom) ++lastY;

    // A row that shows the same as before is left as it is.
    const bool onlyChangedRows = !everything_ && latestBackground_ == shownBackground_;
    const auto changed = [&](int pageRow) {
        const auto at = static_cast<std::size_t>(pageRow) * kPageWidth;
        return std::memcmp(latest_.data() + at, shown_.data() + at, kPageWidth) != 0;
    };
    Uint8* const pixels = static_cast<Uint8*>(window->pixels);
    const int bytes = window->format->BytesPerPixel;
    const bool wholeRows = area.factor > 0 && mixable(window->format);
    Uint8* made = nullptr;  // at a whole factor: the window row last made, and its page row
    int madeFrom = -1;
    for (int y = firstY; y <= lastY; ++y) {
        const ScaleStep& row = rowSteps_[y];
        if (onlyChangedRows && !changed(row.first) && !(row.nextShare > 0 && changed(row.first + 1))) continue;
        Uint8* target = pixels + static_cast<long>(area.top + y) * window->pitch + area.left * bytes;
        if (!wholeRows) {
            writeRow(window, row, colours, target);
        } else if (row.first == madeFrom) {
            std::memcpy(target, made, static_cast<std::size_t>(area.width) * bytes);
        } else {
            convertScaledRow(latest_.data() + row.first * kPageWidth, colours, area.factor,
                             reinterpret_cast<std::uint32_t*>(target));
            made = target;
            madeFrom = row.first;
        }
    }
    return SDL_Rect{area.left, area.top + firstY, area.width, lastY - firstY + 1};
}

}  // namespace tarnivel
