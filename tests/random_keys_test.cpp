// Whatever keys a learner presses, in whatever order and at whatever moment, the
// program neither crashes nor hangs, and keeps running until it is ended.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "test_support.h"

namespace tarnivel {
namespace {

std::string randomScript(unsigned seed, int keys) {
    static const std::vector<std::string> pool = [] {
        std::vector<std::string> p;
        for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzJNF?,.-äß")) {
            if (static_cast<unsigned char>(c) < 0x80) p.push_back(std::string(1, c));
        }
        for (const char* k : {"ä", "ß", "<Enter>", "<Esc>", "<Space>", "<Backspace>", "<Up>", "<Down>", "<Left>",
                              "<Right>", "<Lt>", "<wait:0.3>", "<wait:2>", "<wait:0>"}) {
            p.push_back(k);
        }
        for (int f = 1; f <= 12; ++f) p.push_back("<F" + std::to_string(f) + ">");
        return p;
    }();
    std::mt19937 random(seed);
    std::string script;
    for (int i = 0; i < keys; ++i) script += pool[random() % pool.size()] + " ";
    return script;
}

TEST(RandomKeys, NeverCrashOrHangTheProgram) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::string script = randomScript(seed, 150);
        const testing::ProgramRun run = testing::runTarnivelHeadless(script);
        EXPECT_EQ(run.exitStatus, 0) << script;
    }
}

TEST(RandomKeys, NeverCrashOrHangAnyPage) {
    const char* pages[] = {"1", "2", "3 a", "3 b", "3 c", "3 a x <F10>", "4", "5 a", "5 b", "5 c", "6", "6 x <F10>",
                           "7", "8", "9 a", "f"};
    unsigned seed = 100;
    for (const char* page : pages) {
        for (int round = 0; round < 2; ++round) {
            const std::string script = std::string(page) + " x " + randomScript(++seed, 120);
            EXPECT_EQ(testing::runTarnivelHeadless(script).exitStatus, 0) << script;
        }
    }
}

}  // namespace
}  // namespace tarnivel
