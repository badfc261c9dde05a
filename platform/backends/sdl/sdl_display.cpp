#include "platform/backends/sdl/sdl_display.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace tarnivel {

SdlDisplay::~SdlDisplay() {
    if (page_) SDL_FreeSurface(page_);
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
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Tarnivel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPageWidth * scale,
                               kPageHeight * scale, flags);
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (surface) page_ = SDL_CreateRGBSurfaceWithFormat(0, kPageWidth, kPageHeight, 32, surface->format->format);
    if (!page_) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless to run without one";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kPageWidth / 2, kPageHeight / 2);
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
    if (!pending_) return;
    pending_ = false;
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

    Screen colours;
    colours.backgroundColour = latestBackground_;
    std::array<Uint32, 16> mapped;
    const std::array<Rgb, 16> palette = currentPalette(colours);
    for (int i = 0; i < 16; ++i) mapped[i] = SDL_MapRGB(page_->format, palette[i].r, palette[i].g, palette[i].b);
    SDL_LockSurface(page_);
    for (int y = top; y <= bottom; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(page_->pixels) + y * page_->pitch);
        for (int x = 0; x < kPageWidth; ++x) out[x] = mapped[latest_[y * kPageWidth + x] & 15];
    }
    SDL_UnlockSurface(page_);

    // A whole factor keeps the pixels sharp; a window smaller than the page shrinks it.
    const double fit = std::min(static_cast<double>(window->w) / kPageWidth, static_cast<double>(window->h) / kPageHeight);
    const double scale = fit >= 1 ? std::floor(fit) : fit;
    const int width = static_cast<int>(kPageWidth * scale), height = static_cast<int>(kPageHeight * scale);
    const int left = (window->w - width) / 2, upper = (window->h - height) / 2;
    if (everything_ || scale != std::floor(scale)) {
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
        top = 0;
        bottom = kPageHeight - 1;
    }
    SDL_Rect source{0, top, kPageWidth, bottom - top + 1};
    SDL_Rect target{left, upper + static_cast<int>(top * scale), width,
                    static_cast<int>((bottom + 1) * scale) - static_cast<int>(top * scale)};
    if (scale == 1) {
        SDL_BlitSurface(page_, &source, window, &target);
    } else {
        SDL_BlitScaled(page_, &source, window, &target);
    }
    if (top == 0 && bottom == kPageHeight - 1) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &target, 1);
    }
    shown_ = latest_;
    shownBackground_ = latestBackground_;
    everything_ = false;
}

}  // namespace tarnivel
