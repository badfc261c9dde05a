// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour roles every page draws with, set together by a colour scheme.
#pragma once

namespace tarnivel {

// Attributes 0-15, except colBackground: the displayed colour of the page background
// (a 6-bit value: 0 black, 7 light grey, 63 white).
extern int colBackground, colTitleBar, colTitleText, colFooterBar, colFooterText, colAuxLine,
    colHighlightFill;
// Inks, named after their colour in the full-colour scheme.
extern int inkWhite, inkYellow, inkRed, inkLightGreen, inkBlue, inkGreen, inkCyan, inkMagenta, inkBrown,
    inkLightGrey, inkDarkGrey, inkLightBlue;

enum class ColourScheme {
    FullColour,        // Enter
    BlackOnWhite,      // "s"
    WhiteOnBlack,      // "w"
    DosColourPrint,    // "f": black ground
    WindowsColourPrint,  // "c": white ground, the scheme at start-up
};

inline constexpr ColourScheme kStartUpScheme = ColourScheme::WindowsColourPrint;

void applyColourScheme(ColourScheme scheme);
ColourScheme colourSchemeInForce();

// The ink for text and lines drawn on a colHighlightFill box. It is the ink itself,
// except in the scheme whose fill is light while its inks are light for a black ground
// ("f"): there a light ink takes its dark counterpart (white and light grey dark grey,
// light blue blue, yellow brown, ...), so that formulas stay readable on the yellow.
int inkOnHighlight(int ink);

}  // namespace tarnivel
