// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colours.h"

#include <array>

namespace tarnivel {

// Keeps the current drawing colours in global variables and switches them together by copying one
// entry of a constant table. Until applyColourScheme first runs they are all 0, although
// colourSchemeInForce already names the start-up scheme, so a scheme has to be applied before
// anything is drawn. inkOnHighlight then adjusts single inks by a flag that comes from the same
// entry.
int colBackground, colTitleBar, colTitleText, colFooterBar, colFooterText, colAuxLine, colHighlightFill;
int inkWhite, inkYellow, inkRed, inkLightGreen, inkBlue, inkGreen, inkCyan, inkMagenta, inkBrown, inkLightGrey,
    inkDarkGrey, inkLightBlue;

namespace {

// The table fills these members by position. Since nearly all are int, swapping two of them still
// compiles but exchanges their colours in every scheme.
struct SchemeValues {
    int background, titleBar, titleText, footerBar, footerText, auxLine, highlightFill;
    int white, yellow, red, lightGreen, blue, green, cyan, magenta, brown, lightGrey, darkGrey, lightBlue;
    bool darkInksOnHighlight;
};

// One column per scheme, in the order of ColourScheme.
constexpr std::array<SchemeValues, 5> kSchemes = {{
    {7, 1, 15, 1, 14, 8, 14, 15, 14, 4, 10, 1, 2, 11, 5, 6, 7, 8, 9, false},
    {63, 15, 8, 63, 8, 8, 14, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, false},
    {0, 0, 15, 0, 14, 7, 6, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, false},
    {0, 9, 15, 0, 14, 7, 14, 15, 14, 4, 10, 9, 2, 11, 5, 6, 7, 15, 9, true},
    {63, 9, 15, 63, 6, 8, 14, 8, 6, 12, 2, 1, 2, 3, 5, 6, 7, 8, 9, false},
}};

// Changes only in applyColourScheme, together with the colours, so that inkOnHighlight matches the
// inks in force.
bool darkInksOnHighlight = false;
ColourScheme schemeInForce = kStartUpScheme;

// Attributes 9-15 are the light forms of 1-7; dark grey stands for white and light grey.
constexpr int kDarkGrey = 8;
constexpr int kLightGrey = 7;
constexpr int kWhite = 15;
constexpr int kLightToDark = 8;

}  // namespace

// With the flag set, 14 becomes 6 and 9 becomes 1, while 4 and 8 stay as they are. Without it the
// ink comes back unmasked.
int inkOnHighlight(int ink) {
    if (!darkInksOnHighlight) return ink;
    const int attribute = ink & 15;
    // Tested before the subtraction, which would turn 15 into 7 and leave 7 alone, both still
    // light.
    if (attribute == kWhite || attribute == kLightGrey) return kDarkGrey;
    return attribute > kDarkGrey ? attribute - kLightToDark : attribute;
}

void applyColourScheme(ColourScheme scheme) {
    // The enumerator's number is the index, so its order and that of the table must change
    // together.
    const SchemeValues& v = kSchemes[static_cast<int>(scheme)];
    colBackground = v.background;
    colTitleBar = v.titleBar;
    colTitleText = v.titleText;
    colFooterBar = v.footerBar;
    colFooterText = v.footerText;
    colAuxLine = v.auxLine;
    colHighlightFill = v.highlightFill;
    inkWhite = v.white;
    inkYellow = v.yellow;
    inkRed = v.red;
    inkLightGreen = v.lightGreen;
    inkBlue = v.blue;
    inkGreen = v.green;
    inkCyan = v.cyan;
    inkMagenta = v.magenta;
    inkBrown = v.brown;
    inkLightGrey = v.lightGrey;
    inkDarkGrey = v.darkGrey;
    inkLightBlue = v.lightBlue;
    darkInksOnHighlight = v.darkInksOnHighlight;
    schemeInForce = scheme;
}

ColourScheme colourSchemeInForce() { return schemeInForce; }

}  // namespace tarnivel
