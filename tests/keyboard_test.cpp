// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/run/clock.h"
#include "platform/run/run_end.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/keyboard.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::freshRun;
using KeyboardTest = testing::PageTest;

// Checks how keys travel from the queue, filled by deliver or by the timed script given to
// freshRun, either to a read or to a trap's handler. A trap takes its key at the next poll point,
// during a read, a wait or a tick of a delay, not on delivery. Scripted time is counted in ticks
// from zero at freshRun. A wait that needs a key when the script has none left throws
// ScriptFinished. The handlers capture test locals by reference, so none may run after its test
// body returns.
TEST_F(KeyboardTest, ATrappedPressNeverReachesReadKeyAndItsHandlerRunsOncePerPress) {
    int presses = 0;
    setKeyHandler(KeyCursorRight, [&] { ++presses; });
    enableKeyTrap(KeyCursorRight);
    key_queue::deliver(keys::kRight);
    key_queue::deliver(keys::kRight);
    key_queue::deliver("x");
    EXPECT_EQ(presses, 0);  // handlers wait for the next poll point
    EXPECT_EQ(readKey(), "x");
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(keyWaiting());
}

TEST_F(KeyboardTest, DisableForgetsAPendingPressAndUntrappedKeysWait) {
    int presses = 0;
    setKeyHandler(KeyF10, [&] { ++presses; });
    enableKeyTrap(KeyF10);
    key_queue::deliver(keys::function(10));
    disableKeyTrap(KeyF10);
    // Gives the dropped press several ticks in which it would show up if disabling had only paused
    // the trap.
    delaySeconds(0.2);
    EXPECT_EQ(presses, 0);
    key_queue::deliver(keys::function(10));  // no longer trapped: an ordinary key
    EXPECT_EQ(readKey(), keys::function(10));
}

TEST_F(KeyboardTest, KeysTypedAheadOfATrapAreTakenByItInOrderAtTheNextPollPoint) {
    // Right and Up waited while nothing trapped them; Right's trap takes Right (and
    // Right again) at the next tick, Up's none: Up stays waiting for a read, with "x"
    // behind it.
    int rights = 0;
    setKeyHandler(KeyCursorRight, [&] { ++rights; });
    // Key("x") is spelled out because all elements of a braced list in a range-for must have one
    // type.
    for (const Key& key : {keys::kRight, keys::kRight, keys::kUp, Key("x")}) key_queue::deliver(key);
    enableKeyTrap(KeyCursorRight);
    EXPECT_EQ(rights, 0);
    delaySeconds(0.05);
    EXPECT_EQ(rights, 2);
    EXPECT_EQ(key_queue::waitingKeys(), (std::vector<Key>{keys::kUp, "x"}));
}

TEST_F(KeyboardTest, HandlersRunDuringTheTicksOfADelay) {
    freshRun("<wait:0.5> <Left> <wait:0.5> <Left>");
    long tickAtPress = -1;
    setKeyHandler(KeyCursorLeft, [&] { tickAtPress = currentTick(); });
    enableKeyTrap(KeyCursorLeft);
    // At 18.2 ticks a second this is 13.65, rounded to 14. The second Left is due only after 1 s,
    // so tickAtPress keeps the first press's tick.
    delaySeconds(0.75);
    EXPECT_EQ(tickAtPress, 9);  // 0.5 s is 9 ticks
    EXPECT_EQ(currentTick(), 14);
}

TEST_F(KeyboardTest, TimedKeysWithNoTimeBetweenComeOneAfterTheOtherMidDelay) {
    freshRun("<wait:3> <Right> <wait:0> <Right> x");
    std::vector<long> presses;
    setKeyHandler(KeyCursorRight, [&] { presses.push_back(currentTick()); });
    enableKeyTrap(KeyCursorRight);
    delaySeconds(5);
    // 3 s is 54.6 ticks, rounded to 55; the zero wait makes the second press due in that same
    // tick, and both still count.
    EXPECT_EQ(presses, (std::vector<long>{55, 55}));
    EXPECT_EQ(currentTick(), 91);
}

TEST_F(KeyboardTest, ATrailingWaitThatHasRunOutLetsDelaysGoOn) {
    freshRun("x <wait:0.3>");
    EXPECT_EQ(awaitKey(), "x");
    delaySeconds(2);
    EXPECT_EQ(currentTick(), 36);
    EXPECT_THROW(awaitKey(), ScriptFinished);
}

TEST_F(KeyboardTest, PlainKeysAfterATrappedOneStillReachTheWait) {
    freshRun("<Left> <Left> y");
    int lefts = 0;
    setKeyHandler(KeyCursorLeft, [&] { ++lefts; });
    enableKeyTrap(KeyCursorLeft);
    // Returns once "y" is queued but does not take it; both Lefts go to the handler on the way.
    awaitKeyWaiting();
    EXPECT_EQ(lefts, 2);
    EXPECT_EQ(readKey(), "y");
}

TEST_F(KeyboardTest, WaitForKeyIgnoresAKeyAlreadyWaiting) {
    freshRun("<wait:1> b");
    key_queue::deliver("a");
    waitForKey();
    EXPECT_EQ(currentTick(), 18);  // ended by the press a second later, not by "a"
    EXPECT_EQ(readKey(), "a");
    EXPECT_EQ(readKey(), "b");
}

TEST_F(KeyboardTest, ATrappedKeyEndsWaitForKeyAndItsHandlerHasRun) {
    freshRun("<Up>");
    bool ran = false;
    setKeyHandler(KeyCursorUp, [&] { ran = true; });
    enableKeyTrap(KeyCursorUp);
    // The only scripted key is taken by the trap, so the wait must end on the press itself, not on
    // a key left in the queue.
    waitForKey();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(keyWaiting());
}

TEST_F(KeyboardTest, OneOffChecksReceiveNoScriptedKey) {
    freshRun("q");
    EXPECT_FALSE(keyWaiting());
    EXPECT_EQ(readKey(), "");
    // Discarding empties only what has been delivered; the scripted "q" is kept for a real wait.
    discardWaitingKeys();
    EXPECT_EQ(awaitKey(), "q");
}

TEST_F(KeyboardTest, WaitingForTheLearnerWithNoScriptLeftEndsTheRun) {
    freshRun("1");
    EXPECT_EQ(promptReadKey(), "1");
    EXPECT_THROW(promptReadKey(), ScriptFinished);
    EXPECT_THROW(waitForKey(), ScriptFinished);
}

TEST_F(KeyboardTest, ExtendedKeysCarryTheirTrapNumbers) {
    EXPECT_EQ(keyNumberOf(keys::function(1)), KeyF1);
    EXPECT_EQ(keyNumberOf(keys::function(10)), KeyF10);
    EXPECT_EQ(keyNumberOf(keys::function(11)), KeyF11);
    EXPECT_EQ(keyNumberOf(keys::function(12)), KeyF12);
    EXPECT_EQ(keyNumberOf(keys::kUp), KeyCursorUp);
    EXPECT_EQ(keyNumberOf(keys::kLeft), KeyCursorLeft);
    EXPECT_EQ(keyNumberOf(keys::kRight), KeyCursorRight);
    EXPECT_EQ(keyNumberOf(keys::kDown), KeyCursorDown);
    EXPECT_EQ(keyNumberOf("a"), 0);
    // The length is given because the first byte is zero: built from the bare literal, the string
    // would end there and be empty.
    EXPECT_EQ(keys::kRight, std::string("\0M", 2));
}

}  // namespace
}  // namespace tarnivel
