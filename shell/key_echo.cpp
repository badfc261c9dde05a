// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_echo.h"

#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"

namespace tarnivel {

namespace {
// Decides whether a pressed key has a visible sign and draws it. Both echo functions rely on
// shownKey for that; for a key without a sign, echoKey overwrites the cell with a blank while
// echoKeyInFont leaves the screen untouched.
constexpr unsigned char kFirstPrintable = 32;  // below: control codes
constexpr unsigned char kDelete = 127;
constexpr int kCellFont = 0;
}  // namespace

std::string shownKey(const Key& key, int fontSlot) {
    if (key.size() != 1) return {};
    const auto code = static_cast<unsigned char>(key[0]);
    if (code < kFirstPrintable || code == kDelete) return {};
    const Font& font = fontSlot == kCellFont ? cellFont() : fontForSlot(fontSlot);
    // The glyph is looked up by the code page 437 byte, but the result is UTF-8 because TextOut
    // converts its text back.
    return font.glyph(code).present ? cp437ToUtf8(key) : std::string{};
}

void echoKey(int row, int column, const Key& key) {
    setTextCursor(row, column);
    const std::string text = shownKey(key, kCellFont);
    printText(text.empty() ? " " : text);
}

void echoKeyInFont(double x, double y, int colour, int fontSlot, int spacing, const Key& key) {
    const std::string text = shownKey(key, fontSlot);
    if (!text.empty()) TextOut(y, x, colour, fontSlot, spacing, text);
}

}  // namespace tarnivel
