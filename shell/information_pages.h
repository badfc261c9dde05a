// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The two information pages of the menu, opened by F1 and F2 while the menu prompt
// blinks. Each shows its text in the lower information area until a key comes, which
// the page takes, then clears the area and lets the prompt go on.
#pragma once

namespace tarnivel {

// F1: "Hinweise zum Programm".
void showProgramHints();
// F2: "Hinweise zum Drucken".
void showPrintingHints();

}  // namespace tarnivel
