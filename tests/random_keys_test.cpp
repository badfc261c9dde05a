// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever keys a learner presses, in whatever order and at whatever moment, the
// program neither crashes nor hangs, and keeps running until it is ended.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"
#include "tools/random_key_script.h"

namespace tarnivel {
namespace {

TEST(RandomKeys, NeverCrashOrHangTheProgram) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::string script = testing::randomKeyScript(seed, 150);
        const testing::ProgramRun run = testing::runTarnivelHeadless(script);
        EXPECT_EQ(run.exitStatus, 0) << script;
    }
}

TEST(RandomKeys, NeverCrashOrHangAnyPage) {
    unsigned seed = 100;
    for (const std::string& page : testing::kPagePaths) {
        for (int round = 0; round < 2; ++round) {
            const std::string script = page + " x " + testing::randomKeyScript(++seed, 120);
            EXPECT_EQ(testing::runTarnivelHeadless(script).exitStatus, 0) << script;
        }
    }
}

}  // namespace
}  // namespace tarnivel
