// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Wechselstromkenngrößen (menu "3"): what the topic's three pages share.
#pragma once

namespace tarnivel::quantities {

// Page a, "Amplitude - Frequenz - Phasenlage": ends the topic when it is left.
[[noreturn]] void runAmplitudeFrequencyPhasePage();
// Page b, "Scheitelwert - Effektivwert - Spitze-Spitze-Wert": ends the topic when it is left.
[[noreturn]] void runPeakValuesPage();
// Page c, "Frequenz - Periodendauer - Wellenlänge": returns when its picture is finished.
void runWavelengthPage();

// The end of the topic: the key legend erased, maker banner, separator, beep, a key,
// back to the menu.
[[noreturn]] void endQuantitiesTopic();

// The frame of pages a and b: outline, the lines under the title and above the footer,
// and the line at y 237 that divides the page into an upper and a lower half.
void drawHalvedPageFrame();

}  // namespace tarnivel::quantities
