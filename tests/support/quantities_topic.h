// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Running menu topic "3" headless in the tests of its pages: the topic entered on a
// fresh page with the fonts and the start-up colour scheme, until it goes back to the
// menu or waits for a key the script no longer has.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "tests/support/test_support.h"

namespace tarnivel::testing {

class QuantitiesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The second choice and the page's keys, as a key script ("a <Up> <Enter>").
    TopicEnd runTopic(const std::string& script);
    std::string trace() const { return trace_.str(); }
    // The last text drawn with its left edge at (x, y), if any.
    std::optional<std::string> lastTextAt(int x, int y) const;
    // How often a text line with exactly these values was drawn.
    int textCount(int x, int y, int font, int colour, const std::string& text) const;
    // The last time the pen drew this text at (x, y) in the colour, in any font.
    bool drewText(int x, int y, int colour, const std::string& text) const;

private:
    std::ostringstream trace_;
};

}  // namespace tarnivel::testing
