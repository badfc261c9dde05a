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

void applyColourScheme(ColourScheme scheme);

}  // namespace tarnivel
