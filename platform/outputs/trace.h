// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace: one line per text drawn, key delivered, tone and beep, so that tests and
// scripts can read what the learner saw and heard. It hears of the texts drawn where the
// page's text does (text_drawn.h), so what a screen reader is told rests on the same events.
#pragma once

#include <ostream>
#include <string_view>

namespace tarnivel::trace {

// Starts writing to the stream (nullptr stops). The stream must outlive the run.
void open(std::ostream* out);
bool enabled();

// Texts are passed as code page 437 bytes and written as UTF-8.
void text(int x, int y, int font, int colour, int spacing, std::string_view cp437);
void print(int row, int column, int colour, std::string_view cp437);
void key(std::string_view scriptName);
void tone(int hz, int ticks);
void beep();

}  // namespace tarnivel::trace
