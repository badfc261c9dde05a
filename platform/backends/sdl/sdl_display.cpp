// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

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
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;  // shown with the first page
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Tarnivel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPageWidth * scale,
                               kPageHeight * scale, flags);
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless to run without one";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kPageWidth / 2, kPageHeight / 2);
    setWindowIcon(window_);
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
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
    int top = 0, bottom = kPageHeight - 1;
    if (!everything_ && latestBackground_ == shownBackground_) {
        const auto row = [](const auto& pixels, int y) { return pixels.data() + y * kPageWidth; };
        while (top < kPageHeight && std::memcmp(row(latest_, top), row(shown_, top), kPageWidth) == 0) ++top;
        if (top == kPageHeight) return;
        while (std::memcmp(row(latest_, bottom), row(shown_, bottom), kPageWidth) == 0) --bottom;
    }

    const PageArea area = pageArea(window->w, window->h);
    SDL_LockSurface(window);
    if (everything_) {
        fillMargins(window, area);
        top = 0;
        bottom = kPageHeight - 1;
    }
    const SDL_Rect changed = drawRows(window, area, top, bottom);
    SDL_UnlockSurface(window);

    if (everything_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    std::memcpy(shown_.data() + top * kPageWidth, latest_.data() + top * kPageWidth, (bottom - top + 1) * kPageWidth);
    shownBackground_ = latestBackground_;
    everything_ = false;
}

// A whole factor keeps the pixels sharp; a window smaller than the page shrinks it.
SdlDisplay::PageArea SdlDisplay::pageArea(int windowWidth, int windowHeight) {
    const double fit = std::min(static_cast<double>(windowWidth) / kPageWidth, static_cast<double>(windowHeight) / kPageHeight);
    const double scale = fit >= 1 ? std::floor(fit) : fit;
    PageArea area;
    area.factor = fit >= 1 ? static_cast<int>(scale) : 0;
    area.width = std::max(1, static_cast<int>(kPageWidth * scale));
    area.height = std::max(1, static_cast<int>(kPageHeight * scale));
    area.left = (windowWidth - area.width) / 2;
    area.top = (windowHeight - area.height) / 2;
    return area;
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

// One target row from one page row: each target column shows the page column it falls
// in, converted to the window's pixel value.
template <typename Pixel>
void convertRow(const std::uint8_t* page, const std::array<Uint32, 16>& colours, const std::vector<int>& columns,
                Uint8* target) {
    auto* out = reinterpret_cast<Pixel*>(target);
    for (std::size_t x = 0; x < columns.size(); ++x) out[x] = static_cast<Pixel>(colours[page[columns[x]]]);
}

// The same for a whole row at a whole factor: each page pixel as `factor` copies.
void convertScaledRow(const std::uint8_t* page, const std::array<Uint32, 16>& colours, int factor, Uint8* target) {
    auto* out = reinterpret_cast<Uint32*>(target);
    if (factor == 1) {  // the common cases, kept simple for the compiler
        for (int x = 0; x < kPageWidth; ++x) out[x] = colours[page[x]];
        return;
    }
    if (factor == 2) {
        for (int x = 0; x < kPageWidth; ++x) out[2 * x] = out[2 * x + 1] = colours[page[x]];
        return;
    }
    for (int x = 0; x < kPageWidth; ++x) {
        const Uint32 value = colours[page[x]];
        for (int k = 0; k < factor; ++k) *out++ = value;
    }
}

// The same for pixels of three bytes, stored as the low bytes of the value.
void convertRow24(const std::uint8_t* page, const std::array<Uint32, 16>& colours, const std::vector<int>& columns,
                  Uint8* target) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Uint32 value = colours[page[columns[x]]];
        target[3 * x] = static_cast<Uint8>(value);
        target[3 * x + 1] = static_cast<Uint8>(value >> 8);
        target[3 * x + 2] = static_cast<Uint8>(value >> 16);
    }
}

}  // namespace

// Converts the page rows top to bottom into the locked window surface in one pass:
// palette index to the window's pixel value and scaled, each target row made once
// and copied for the rows that show the same page row. Returns the target rectangle.
SDL_Rect SdlDisplay::drawRows(SDL_Surface* window, const PageArea& area, int top, int bottom) {
    Screen colourSource;
    colourSource.backgroundColour = latestBackground_;
    const std::array<Rgb, 16> palette = currentPalette(colourSource);
    std::array<Uint32, 16> colours;
    for (int i = 0; i < 16; ++i) colours[i] = SDL_MapRGB(window->format, palette[i].r, palette[i].g, palette[i].b);

    // Which page column and row each target column and row shows (clipped to the window).
    const int firstX = std::max(0, -area.left), lastX = std::min(area.width, window->w - area.left) - 1;
    std::vector<int> columns;
    for (int x = firstX; x <= lastX; ++x) columns.push_back(static_cast<int>(static_cast<long>(x) * kPageWidth / area.width));
    const auto pageRowOf = [&](int y) { return static_cast<int>(static_cast<long>(y) * kPageHeight / area.height); };
    int firstY = std::max(0, -area.top);
    while (firstY < area.height && pageRowOf(firstY) < top) ++firstY;
    int lastY = firstY - 1;
    while (lastY + 1 < area.height && area.top + lastY + 1 < window->h && pageRowOf(lastY + 1) <= bottom) ++lastY;

    const int bytes = window->format->BytesPerPixel;
    // A row that shows the same as before is left as it is.
    const bool onlyChangedRows = !everything_ && latestBackground_ == shownBackground_;
    const bool wholeRows = area.factor > 0 && static_cast<int>(columns.size()) == area.width;
    Uint8* const pixels = static_cast<Uint8*>(window->pixels);
    Uint8* made = nullptr;  // the target row last made, and the page row it shows
    int madeFrom = -1;
    for (int y = firstY; y <= lastY && !columns.empty(); ++y) {
        Uint8* target = pixels + static_cast<long>(area.top + y) * window->pitch + (area.left + firstX) * bytes;
        const int pageRow = pageRowOf(y);
        if (pageRow == madeFrom) {
            std::memcpy(target, made, columns.size() * bytes);
            continue;
        }
        const std::uint8_t* source = latest_.data() + pageRow * kPageWidth;
        if (onlyChangedRows && std::memcmp(source, shown_.data() + pageRow * kPageWidth, kPageWidth) == 0) continue;
        switch (bytes) {
            case 4:
                if (wholeRows) {
                    convertScaledRow(source, colours, area.factor, target);
                } else {
                    convertRow<Uint32>(source, colours, columns, target);
                }
                break;
            case 2: convertRow<Uint16>(source, colours, columns, target); break;
            case 3: convertRow24(source, colours, columns, target); break;
            default: convertRow<Uint8>(source, colours, columns, target); break;
        }
        made = target;
        madeFrom = pageRow;
    }
    return SDL_Rect{area.left + firstX, area.top + firstY, static_cast<int>(columns.size()), lastY - firstY + 1};
}

}  // namespace tarnivel
