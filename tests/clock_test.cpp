// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/run/clock.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using ClockTest = testing::PageTest;

// The expected counts fit rounding to the nearest tick at about 18 ticks a second: 0.05 s is
// roughly 0.9 tick and waits 1, while 0.027 s is roughly 0.49 and waits none. A negative delay
// waits none either.
TEST_F(ClockTest, DelaysWaitWholeTicks) {
    struct Case {
        double seconds;
        int ticks;
    };
    for (const Case c : {Case{0.2, 4}, {0.1, 2}, {0.05, 1}, {0.027, 0}, {0.11, 2}, {1.0, 18}, {-1, 0}}) {
        EXPECT_EQ(ticksFor(c.seconds), c.ticks) << c.seconds;
        const long before = currentTick();
        delaySeconds(c.seconds);
        EXPECT_EQ(currentTick() - before, c.ticks) << c.seconds;
    }
}

}  // namespace
}  // namespace tarnivel
