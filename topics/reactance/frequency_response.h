// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency-response diagrams of the reactance pages ("Frequenzgang", with linear
// axes): 400 pixels span 0 ... fMax, 200 pixels 0 ... xScale. Both
// full scales are chosen afresh on every drawing from the component values, so that
// the curve always fills a readable part of the box. Each drawing erases its own area.
#pragma once

namespace tarnivel::reactance {

extern float fMax;    // Hz: 1000, 2000, 5000 or 10000
extern float xScale;  // Ω: 1000, 2000, 5000, 10000, 20000 or 50000
extern float fStart;  // Hz: lowest frequency of a point-plotted curve

// Page a: the line XL = 2 pi f L, from freq and indL.
void drawXLResponse();
// Page b: the hyperbola Xc = 1 / (2 pi f C) below the axis, from freq and capC.
void drawXcResponse();
// Page c: XL above and Xc below a common axis, their sum XLc and the frequency cursor,
// from resFreq, cursorFreq, indL and capC.
void drawLCResponse();

}  // namespace tarnivel::reactance
