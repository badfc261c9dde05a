// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// No window and no sound: a virtual clock that jumps to each deadline at once, so a
// 40-second animation runs in milliseconds.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"

namespace tarnivel {

class HeadlessBackend final : public Backend {
public:
    double nowTicks() override { return ticks_; }
    // With no input source, a sleep without a deadline would last for ever: the run
    // has nothing more to do.
    void sleepUntil(double tick) override;
    bool takeEvent(InputEvent&) override { return false; }
    void present(const Screen&) override {}
    void playTone(int, int) override {}
    void finish(bool) override {}
    bool clockIsVirtual() const override { return true; }

private:
    double ticks_ = 0;
};

// The headless backend's factory (it always starts).
std::unique_ptr<Backend> makeHeadlessBackend(const Options& options, std::string& error);

}  // namespace tarnivel
