// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/page_conventions.h"

#include <string>

#include "platform/run/clock.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"

namespace tarnivel {

namespace {
// One phase of a prompt's blink. A cycle has two, so a key is returned about 0.4 s after the read
// that got it.
constexpr double kBlinkSeconds = 0.2;
constexpr int kPromptFont = 31;
}  // namespace

void muteFunctionKeys() {
    // Relies on the numbers from KeyF1 to KeyCursorDown being consecutive; F11 and F12 lie outside
    // that run and are set on their own.
    for (int number = KeyF1; number <= KeyCursorDown; ++number) setKeyHandler(number, [] {});
    setKeyHandler(KeyF11, [] {});
    setKeyHandler(KeyF12, [] {});
}

void drawMakerBanner() {
    TextOut(466, 222, inkWhite, 31, 1, tr("ein »Nortavo%s« -Programm", {glyph::makerMark}));
}

void drawPageFrame(int colour) {
    drawBox(0, 0, 639, 479, colour);
    drawLine(0, 16, 639, 16, colour);
    drawLine(0, 463, 639, 463, colour);
}

void drawKeyCap(double x, double y, std::string_view arrowGlyph, int colour) {
    TextOut(y, x, colour, 31, 1, glyph::keyCap);
    TextOut(y + 2, x + 2, colour, 31, 1, arrowGlyph);
}

void drawEnterSign(double x, double y, int colour) {
    // For (425, 440) the arrow goes to (425, 443), the line to (429, 440) and the corner to (435,
    // 439).
    TextOut(y + 3, x, colour, 31, 1, glyph::enterArrow);
    TextOut(y, x + 4, colour, 31, 1, glyph::enterLine);
    TextOut(y - 1, x + 10, colour, 31, 1, glyph::enterCorner);
}

Key cellPrompt(int row, int column) {
    for (;;) {
        // An empty key means none has come. The return waits for the end of the cycle, so the cell
        // is left showing "¿".
        const Key key = promptReadKey();
        delaySeconds(kBlinkSeconds);
        setTextCursor(row, column);
        printText("?");
        delaySeconds(kBlinkSeconds);
        setTextCursor(row, column);
        printText("¿");
        if (!key.empty()) return key;
    }
}

Key flashingPrompt(double x, double y, int colour, int spacing) {
    for (;;) {
        const Key key = promptReadKey();
        delaySeconds(kBlinkSeconds);
        TextOut(y, x, colour, kPromptFont, spacing, "?");
        delaySeconds(kBlinkSeconds);
        // Erasing is drawing the same sign in colBackground, so place, font and spacing must match
        // the first draw; the prompt is gone on return.
        TextOut(y, x, colBackground, kPromptFont, spacing, "?");
        if (!key.empty()) return key;
    }
}

Key alternatingPrompt(double x, double y, int questionColour, int invertedColour) {
    for (;;) {
        const Key key = promptReadKey();
        TextOut(y, x, questionColour, kPromptFont, 0, "?");
        delaySeconds(kBlinkSeconds);
        TextOut(y, x, colBackground, kPromptFont, 0, "?");
        TextOut(y, x, invertedColour, kPromptFont, 0, "¿");
        delaySeconds(kBlinkSeconds);
        TextOut(y, x, colBackground, kPromptFont, 0, "¿");
        if (!key.empty()) return key;
    }
}

void endTopic(double x1, double y1, double x2, double y2, const std::function<void()>& beforeTheWait) {
    fillBox(x1, y1, x2, y2, colBackground);
    drawMakerBanner();
    // The default argument is an empty function, and calling one would throw
    // std::bad_function_call.
    if (beforeTheWait) beforeTheWait();
    awaitKeyWaiting();
    // Otherwise the key that ended the wait would still be waiting when the menu next reads, and
    // could pass for a choice.
    discardWaitingKeys();
    throw BackToMenu{};
}

}  // namespace tarnivel
