// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/text_overlay.h"

#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"

namespace tarnivel::common {

namespace {

constexpr int kClearedPage = 0;

void drawInstructionText(std::span<const char* const> lines, int promptX) {
    TextOut(242, 145, inkWhite, 35, 1, "Anleitung zur Darstellung der Zeigerbilder bei R/L:");
    drawLine(145, 254, 424, 254, inkWhite);
    int y = 260;
    for (const char* line : lines) {
        TextOut(y, 140, inkWhite, 32, 1, line);
        y += 10;
    }
    TextOut(452, promptX, inkYellow, 32, 1, "--> weiter mit RETURN <┘ ");
}

}  // namespace

void showInstructionOverlay(int coverX2, std::span<const char* const> lines, int promptX,
                            const std::function<void()>& redrawLowerHalf) {
    fillBox(140, 241, coverX2, 462, colBackground);
    drawInstructionText(lines, promptX);
    awaitKey();
    // Attribute 0, as the page was cleared: what the page does not redraw in the area
    // is then exactly as it was before the text.
    fillBox(140, 241, coverX2, 462, kClearedPage);
    redrawLowerHalf();
}

}  // namespace tarnivel::common
