// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/trace.h"

#include <string>

#include "platform/run/clock.h"
#include "platform/text/cp437.h"
#include "platform/text/text_drawn.h"

namespace tarnivel::trace {

namespace {
// Null means the trace is off, and the event functions then write nothing. The stream is borrowed,
// not owned.
std::ostream* output = nullptr;

// Uses output without a test, so callers check it first.
std::ostream& line() { return *output << '@' << currentTick() << ' '; }

// Escaping after the conversion is sound because UTF-8 uses no ASCII byte inside a longer
// character. The text a"b comes out as "a\"b".
std::string quoted(std::string_view cp437) {
    std::string out = "\"";
    for (char c : cp437ToUtf8(cp437)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}
}  // namespace

void open(std::ostream* out) { output = out; }
bool enabled() { return output != nullptr; }

void text(int x, int y, int font, int colour, int spacing, std::string_view cp437) {
    if (!output) return;
    // Only the low four bits of the colour count: 17 is written as 1.
    line() << "text x=" << x << " y=" << y << " font=" << font << " colour=" << (colour & 15)
           << " spacing=" << spacing << ' ' << quoted(cp437) << '\n';
}

void print(int row, int column, int colour, std::string_view cp437) {
    if (!output) return;
    line() << "print row=" << row << " col=" << column << " colour=" << (colour & 15) << ' '
           << quoted(cp437) << '\n';
}

namespace {
void textDrawn(const DrawnText& drawn) {
    if (drawn.kind == DrawnText::Kind::Font) {
        text(drawn.x, drawn.y, drawn.fontSlot, drawn.colour, drawn.spacing, drawn.cp437);
    } else {
        print(drawn.row, drawn.column, drawn.colour, drawn.cp437);
    }
}
// Initialised for its effect, which registers textDrawn. Texts drawn before open are dropped, as
// output is still null then.
const bool listening = text_drawn::listen(&textDrawn);
}  // namespace

void key(std::string_view scriptName) {
    if (output) line() << "key " << scriptName << '\n';
}

void tone(int hz, int ticks) {
    if (output) line() << "tone hz=" << hz << " ticks=" << ticks << '\n';
}

void beep() {
    if (output) line() << "beep\n";
}

}  // namespace tarnivel::trace
