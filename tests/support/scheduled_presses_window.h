// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A window in a test: keys are pressed at given ticks of its own clock, whatever the
// program is doing, and the program's looking at the clock and showing frames move that
// clock on by what each kind of window says they cost. Closed at endTick.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/run/clock.h"
#include "platform/run/run_end.h"

namespace tarnivel::testing {

class ScheduledPressesWindow : public Backend {
public:
    struct Press {
        double tick;
        Key key;
    };

    double nowTicks() override { return now_ += clockReadCost(); }
    void sleepUntil(double tick) override {
        const double wake = next_ < presses_.size() ? std::min(tick, presses_[next_].tick) : tick;
        if (std::isinf(wake) || wake > endTick_) throw QuitRequested{};
        now_ = std::max(now_, wake);
    }
    bool takeEvent(InputEvent& event) override {
        if (next_ >= presses_.size() || presses_[next_].tick > now_ || !pressReachesThisPoll()) return false;
        event = {InputEvent::Kind::Key, presses_[next_++].key};
        return true;
    }
    void present(const Screen& page) override { now_ += frameCost(page); }
    void playTone(int, int) override {}
    void finish(bool) override {}

protected:
    ScheduledPressesWindow(std::vector<Press> presses, double endTick)
        : presses_(std::move(presses)), endTick_(endTick) {}
    virtual double clockReadCost() = 0;
    virtual double frameCost(const Screen& page) = 0;
    // A key due now may yet miss this poll point and come at a later one.
    virtual bool pressReachesThisPoll() { return true; }
    double now() const { return now_; }

private:
    std::vector<Press> presses_;
    std::size_t next_ = 0;
    double endTick_;
    double now_ = 0;
};

}  // namespace tarnivel::testing
