// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton of a backend: every call a new backend supplies, each doing nothing yet.
// Copy this folder to platform/backends/<name>/, rename, fill in the calls, and offer the
// factory by name where the program starts (shell/main.cpp). The build compiles this
// file, so it keeps in step with the contract (platform/backends/backend.h).
#include <cmath>
#include <memory>
#include <string>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"
#include "platform/run/run_end.h"

namespace tarnivel {

namespace {

class TemplateBackend final : public Backend {
public:
    // Ticks since start-up (kTicksPerSecond in platform/run/clock.h); fractional on a
    // real clock.
    double nowTicks() override { return ticks_; }

    // Until the tick, or until input arrives; kNoDeadline waits for input only. On a real
    // clock a stop signal ends the wait: poll the descriptor that wakeOnStop gives among
    // your own, or return after realTimeWaitSeconds at the latest. A backend with no
    // input at all ends the run when asked to wait for ever.
    void sleepUntil(double tick) override {
        if (std::isinf(tick)) throw ScriptFinished{};
        ticks_ = std::max(ticks_, std::ceil(tick));
    }

    // One input event per call: a key in readKey form (platform/keys/key_names.h), a
    // pointer's Press, HeldPress or Hover at a page pixel (the core finds the key there),
    // Quit when the person closes the program, SavePicture for a picture key. False when
    // none is waiting.
    bool takeEvent(InputEvent&) override { return false; }

    // The page changed: show it at the next display refresh, never blocking long. A
    // backend that keeps the frame it shows sends only the changed rows
    // (platform/backends/changed_rows.h) and maps attributes with currentPalette.
    void present(const Screen&) override {}

    // Queues a square wave of the frequency for that many ticks, after those queued
    // before; returns at once.
    void playTone(int, int) override {}

    // The run ends; with letTonesSound, after the queued tones have sounded.
    void finish(bool) override {}

    // Optional: the page's name where the backend can show it, whether the clock is
    // virtual (reaches any tick at once), and the end of the key script (with whether the
    // learner's key left some of its keys out); whether it sends a pointer's events, and
    // the cursor over a place that presses a key.
    void setTitle(const std::string&) override {}
    bool hasPointer() const override { return false; }
    void pointerOverKey(bool) override {}
    bool clockIsVirtual() const override { return true; }
    void scriptPlayed(bool) override {}

private:
    double ticks_ = 0;
};

}  // namespace

// The factory the program offers by name; on failure nothing and a one-line reason.
std::unique_ptr<Backend> makeTemplateBackend(const Options&, std::string&) { return std::make_unique<TemplateBackend>(); }

}  // namespace tarnivel
