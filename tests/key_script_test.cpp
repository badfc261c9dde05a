// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/keys/key_script.h"

namespace tarnivel {
namespace {

TEST(KeyScript, MalformedScriptsNameTheBadPart) {
    struct Case {
        const char* script;
        const char* named;
    };
    for (const Case c : {Case{"3 <Foo>", "<Foo>"}, {"<wait:x>", "<wait:x>"}, {"<wait:-1>", "<wait:-1>"},
                         {"<shot:>", "<shot:>"}, {"<wait:2592000.1>", "<wait:2592000.1>"}, {"<Up", "<Up"}, {"a€", "a€"},
                         // Overlong forms of "3" and "/", a surrogate half: no characters at all.
                         {"\xC0\xB3", "\xC0\xB3"}, {"\xE0\x80\xAF", "\xE0\x80\xAF"}, {"\xED\xA0\x80", "\xED\xA0\x80"}}) {
        std::string error;
        EXPECT_FALSE(KeyScript::parse(c.script, error)) << c.script;
        // Only the offending part must appear in the message; the wording around it is free.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

// A plain key needs a learner wait with no key pending, while a timed key needs only its tick.
// Each successful takeDue uses up its step, so the order of these calls matters.
TEST(KeyScript, PlainKeysWaitForTheLearnerAndTimedKeysComeWhateverHappens) {
    std::string error;
    auto script = KeyScript::parse("ab <wait:1> <Right> <Lt>", error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->takeDue(0, false, false));          // busy: no plain key
    EXPECT_EQ(script->takeDue(0, true, false)->key, "a");
    EXPECT_FALSE(script->takeDue(0, true, true));            // a key is still waiting
    EXPECT_EQ(script->takeDue(3, true, false)->key, "b");
    // The wait counts from the tick at which "b" was taken, not from the start: 1 s is 18 ticks,
    // so <Right> is due at 21.
    EXPECT_EQ(script->nextDeadline(), 3 + 18);
    // A learner wait neither shortens the timed wait nor lets the later "<" overtake it.
    EXPECT_FALSE(script->takeDue(20, true, false));
    EXPECT_EQ(script->takeDue(21, false, true)->key, keys::kRight);
    EXPECT_FALSE(script->finished(21));
    EXPECT_EQ(script->takeDue(21, true, false)->key, "<");
    EXPECT_TRUE(script->finished(21));
}

TEST(KeyScript, ATrailingWaitBringsNoStepButHoldsTheEnd) {
    std::string error;
    auto script = KeyScript::parse("x <wait:1>", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->takeDue(0, true, false)->key, "x");
    // No key follows the wait, so no step falls due however late the tick. Asking about tick 100
    // must leave the script unchanged, since the end is then checked at 17 and 18.
    EXPECT_FALSE(script->timedStepDue(100));
    EXPECT_FALSE(script->finished(17));
    EXPECT_TRUE(script->finished(18));
}

}  // namespace
}  // namespace tarnivel
