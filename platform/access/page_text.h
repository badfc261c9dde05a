// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as text, for a screen reader: what the page describes of itself
// (page_description.h) and, for its running text and on pages that describe nothing,
// the texts the program draws (the events the trace lists), keeping those still to be
// seen on the page, in reading order and as they should be said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// A value the page shows ("U1 = 100 V"), known by where its text begins, or, where
// the page describes it, by its group and name.
struct ShownValue {
    int x = 0;
    int y = 0;
    std::string text;
    std::string name;   // described: its group and name, which tell it from the others
    std::string group;  // described: the part of the page it belongs to
    bool operator==(const ShownValue&) const = default;
};

struct PageText {
    std::string heading;                  // the title bar's text
    std::vector<std::string> paragraphs;  // the texts between title and bottom line, in reading order
    std::vector<std::string> legend;      // the bottom line: one entry per key or note
    std::vector<ShownValue> values;       // the paragraphs' values, in reading order
    std::string prompt;                   // the question or input prompt, as described
    std::vector<std::string> choices;     // the choices offered, as described
    bool operator==(const PageText&) const = default;
};

namespace page_text {

// Starts or stops following the drawn texts and keeping the pages' descriptions (off by
// default; a run that does not ask for the text pays nothing). Starting forgets what
// was followed before.
void follow(bool on);
bool following();

// While following, every text drawn is kept as it is drawn (text_drawn.h): font slot
// 31-35 at its pixel, or the cell font (slot 0) at the cell's top-left pixel.

// The texts that can be seen on the page now.
PageText current();

// Follows the drawn texts for the pointer's presses as well (pressable_keys.h), whatever
// follow() says; the texts followed so far are kept.
void followForPointer(bool on);

// A text followed: drawn, and not yet replaced by another in its place and font. Where
// it stands, its box, its colour and its code page 437 codes; whether the page still
// shows it is for the reader to judge (the pointer looks at the pixels of the few it
// needs). The codes stay valid until the next text is drawn.
struct FollowedText {
    int x = 0, y = 0, width = 0, height = 0;
    int font = 0, spacing = 0, colour = 0;
    std::string_view cp437;
};
std::vector<FollowedText> followedTexts();

}  // namespace page_text
}  // namespace tarnivel
