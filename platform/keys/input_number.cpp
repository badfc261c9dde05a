// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/input_number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text/cp437.h"
#include "platform/keys/keyboard.h"
#include "platform/run/sound.h"
#include "platform/text/text_cells.h"

namespace tarnivel {

namespace {
constexpr int kLongestNumber = 12;  // characters a learner may type

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leaves the cursor behind the blanks, so callers set it again; a negative count prints nothing.
void blankCells(int row, int column, int count) {
    setTextCursor(row, column);
    printText(std::string(static_cast<std::size_t>(std::max(count, 0)), ' '));
}
}  // namespace

// Writes value only on success. Spaces are dropped wherever they stand, so "1 000" is read as
// 1000, and "-3,5" becomes "-3.5".
bool parseTypedNumber(std::string_view typed, double& value) {
    std::string text;
    for (char c : typed) {
        if (c != ' ') text += (c == ',' ? '.' : c);
    }
    if (text.empty()) {
        value = 0;
        return true;
    }
    // sign? digits [. digits] [e sign? digits], with at least one digit before the exponent
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // The digits before and after the point are counted together, so ".5" and "5." pass while "-"
    // and "." do not.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // Anything left over, such as the second point of "1.2.3" or the letter of "12a", makes the
    // line no number.
    if (i != text.size()) return false;
    // The form is checked first because strtod alone would also take "inf", hexadecimal numbers or
    // just the front of a text. A value too large, such as 1e999, comes back infinite and is
    // refused below.
    const double parsed = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

double inputNumber(std::string_view prompt, int fieldCells) {
    printText(prompt);
    const int row = textCursorRow();
    const int column = textCursorColumn();
    // Columns count from 1 and the cursor's own cell is free, hence the + 1: in the last column
    // there is room for one character.
    const int room = std::min({fieldCells, kLongestNumber, kTextColumns + 1 - column});
    for (;;) {
        Cp437Text typed;
        for (;;) {
            const Key key = awaitKey();
            if (key == keys::kEnter) break;
            if (key == keys::kBackspace) {
                if (!typed.empty()) {
                    typed.pop_back();
                    blankCells(row, column + static_cast<int>(typed.size()), 1);
                    setTextCursor(row, column + static_cast<int>(typed.size()));
                }
                continue;
            }
            // Leaves out control characters, Delete and the two-character extended keys. The cast
            // matters where char is signed: codes above 127 would be negative and fail the test.
            const bool printable = key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
            if (!printable || static_cast<int>(typed.size()) >= room) continue;
            setTextCursor(row, column + static_cast<int>(typed.size()));
            // The screen gets UTF-8, but typed keeps one byte per key, so its size is also the
            // number of cells used.
            printText(cp437ToUtf8(key));
            typed += key;
        }
        double value = 0;
        if (parseTypedNumber(typed, value)) return value;
        beep();
        blankCells(row, column, static_cast<int>(typed.size()));
        setTextCursor(row, column);
    }
}

}  // namespace tarnivel
