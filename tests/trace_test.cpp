// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "platform/run/clock.h"
#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/keys/key_queue.h"
#include "platform/run/sound.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "platform/outputs/trace.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using TraceTest = testing::TracedPageTest;

// Compares the complete trace of a few calls, so an additional or missing line fails too. Each
// line starts with the tick at which it was written: delaySeconds(0.2) moves the clock from 0 to
// 4, and all that follows carries @4. Quotes and backslashes in a text are written with a
// backslash before them.
TEST_F(TraceTest, LinesCarryTickPlaceFontColourAndTheTextAsDrawn) {
    TextOut(466, 222, 63, 31, 1, "ein »Nortavo" + cp437Char(13) + "« -Programm \"a\\b\"");
    delaySeconds(0.2);
    setColours(14);
    setTextCursor(10, 72);
    printText("¿");
    key_queue::deliver(keys::function(6));
    key_queue::deliver("j");
    playTone(698, 3);
    EXPECT_EQ(trace_.str(),
              "@0 text x=222 y=466 font=31 colour=15 spacing=1 \"ein »Nortavo♪« -Programm \\\"a\\\\b\\\"\"\n"
              "@4 print row=10 col=72 colour=14 \"¿\"\n"
              "@4 key <F6>\n"
              "@4 key j\n"
              "@4 tone hz=698 ticks=3\n");
}

TEST_F(TraceTest, BeepIsTracedAndTakesItsTime) {
    beep();
    EXPECT_EQ(trace_.str(), "@0 beep\n");
    // The line above carries tick 0, when the beep began; beep itself moves the clock on to 13.
    EXPECT_EQ(currentTick(), 13);
}

}  // namespace
}  // namespace tarnivel
