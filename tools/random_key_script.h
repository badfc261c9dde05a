// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Random key scripts: what a learner leaning on the keyboard might press, in any order
// and at any moment (timed keys arrive mid-animation). Shared by the random-key tests
// and the monkey tool.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace tarnivel {

// A seeded walk of keys drawn from the pool, separated by blanks.
inline std::string randomKeyWalk(unsigned seed, int keys, const std::vector<std::string>& pool) {
    std::mt19937 random(seed);
    std::string walk;
    for (int i = 0; i < keys; ++i) walk += pool[random() % pool.size()] + " ";
    return walk;
}

inline std::string randomKeyScript(unsigned seed, int keys) {
    static const std::vector<std::string> pool = [] {
        std::vector<std::string> p;
        for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzJNF?,.-")) p.push_back(std::string(1, c));
        for (const char* k : {"ä", "ß", "<Enter>", "<Esc>", "<Space>", "<Backspace>", "<Up>", "<Down>", "<Left>",
                              "<Right>", "<Lt>", "<wait:0.3>", "<wait:2>", "<wait:0>"}) {
            p.push_back(k);
        }
        for (int f = 1; f <= 12; ++f) p.push_back("<F" + std::to_string(f) + ">");
        return p;
    }();
    return randomKeyWalk(seed, keys, pool);
}

}  // namespace tarnivel
