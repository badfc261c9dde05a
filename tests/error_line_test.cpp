// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/run/error_line.h"

namespace tarnivel {
namespace {

// What a message quotes reaches the terminal as text: control characters, escape
// sequences and bytes that are no UTF-8 are written out, German text stays as it is.
TEST(ErrorLine, QuotedBytesArePrintable) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    for (const Case c : {Case{"Größe 3 µF", "Größe 3 µF"}, {"\x1B[2J", "\\x1B[2J"}, {"a\tb\r\n", "a\\x09b\\x0D\\x0A"},
                         {"\xC0\xB3", "\\xC0\\xB3"}, {"x\xC3", "x\\xC3"}, {"\xC2\x9B" "1m", "\\xC2\\x9B1m"}}) {
        EXPECT_EQ(printable(c.raw), c.shown) << c.raw;
    }
}

}  // namespace
}  // namespace tarnivel
