// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame both information pages share.
#pragma once

namespace tarnivel {

// Clears the lower information area, draws the page's text with drawText, asks for
// any key in the bottom bar and waits for it; then clears the area again and refills
// the bottom bar up to x 200, leaving the maker banner as it was.
void showInformationPage(void (*drawText)());

}  // namespace tarnivel
