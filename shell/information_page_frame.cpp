// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/information_page_frame.h"

#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"

namespace tarnivel {

namespace {

void clearInformationArea() { fillBox(1, 342, 638, 462, colBackground); }

void drawAnyKeyHint() { TextOut(466, 5, inkYellow, 31, 0, "-> Weiter mit beliebiger Taste!"); }

// Only the hint's part of the bottom bar: the maker banner begins at x 222.
void clearAnyKeyHint() { fillBox(1, 464, 200, 478, colFooterBar); }

}  // namespace

void showInformationPage(void (*drawText)()) {
    clearInformationArea();
    drawText();
    drawAnyKeyHint();
    awaitKey();
    clearInformationArea();
    clearAnyKeyHint();
}

}  // namespace tarnivel
