// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/generators/generator_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/access/spoken_text.h"
#include "platform/keys/keyboard.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/run/clock.h"
#include "platform/run/sound.h"
#include "platform/text/catalogue.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "shell/page_conventions.h"
#include "topics/common/turns.h"

namespace tarnivel::generators {

using common::belowFullTurn;

float stepDelay = 0.1f;
float rotationAngle = 0;
float traceX = 200;

namespace {

// The outline and axle of the magnet: brown in every colour scheme, like its two
// halves (12 light red, 10 light green) filled by the draw commands.
constexpr int kMagnetOutline = 6;

constexpr int kBarbTurnDegrees = 15;

}  // namespace

namespace {
void describeSpeed() { page_description::quantity("", "Pause je Kurvenpunkt", std::to_string(std::lround(stepDelay * 1000)), "ms"); }
}  // namespace

void slowDown() {
    stepDelay += kDelayStep;
    describeSpeed();
}

void speedUp() {
    stepDelay -= kDelayStep;
    if (stepDelay < kShortestDelay) stepDelay = kShortestDelay;
    describeSpeed();
}

void enableSpeedKeys() {
    enableKeyTrap(KeyCursorLeft);
    enableKeyTrap(KeyCursorRight);
}

void bindSpeedKeys() {
    setKeyHandler(KeyCursorLeft, slowDown);
    setKeyHandler(KeyCursorRight, speedUp);
}

void disableSpeedKeys() {
    disableKeyTrap(KeyCursorLeft);
    disableKeyTrap(KeyCursorRight);
}

void drawPageRegions() {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawPageFrame(inkWhite);
    drawLine(178, 17, 178, 461, inkDarkGrey);
    drawLine(180, 17, 180, 461, inkDarkGrey);
    drawLine(1, 236, 638, 236, inkDarkGrey);
    drawLine(1, 238, 638, 238, inkDarkGrey);
}

void drawHeadings(std::string_view title, std::string_view generatorHeading) {
    page_description::newPage(spokenLine(translated(title)));
    page_description::keys({"Lauf langsamer mit Pfeil nach links", "Lauf schneller mit Pfeil nach rechts"});
    setColours(inkWhite);
    TextOut(2, 120, inkBlue, 31, 1, title);
    setColours(inkDarkGrey);
    TextOut(18, 185, inkYellow, 35, 1, "sinusförmige Darstellung :");
    TextOut(18, 5, inkYellow, 35, 1, "Zeigerdarstellung :");
    TextOut(242, 185, inkYellow, 35, 1, "Beschreibung :");
    TextOut(242, 5, inkYellow, 35, 1, generatorHeading);
}

void drawSineFrame() {
    setColours(inkDarkGrey);
    setTextCursor(4, 25);
    printText("↑");
    setTextCursor(9, 27);
    printText("0        90        180          270        360");
    setTextCursor(9, 74);
    printText("─→t/°");
    setTextCursor(3, 24);
    printText("+1");
    setTextCursor(5, 25);
    printText("U");
    setTextCursor(8, 25);
    printText("0");
    setTextCursor(13, 24);
    printText("-1");
    drawBox(200, 39, 620, 201);
    drawLine(200, 120, 620, 120);
    for (int y = 48; y <= 192; y += 8) drawLine(200, y, 620, y, currentColour(), LineStyle::Dotted);
    for (int x = 230; x <= 620; x += 30) drawLine(x, 39, x, 201, currentColour(), LineStyle::Dotted);
    setColours(inkWhite);
}

void drawSpeedHints() {
    // The left key cap and the hint are one text; its arrow sits 2 pixels inside the cap.
    TextOut(468, 12, inkYellow, 31, 1, glyph::solidArrowLeft);
    TextOut(466, 10, inkYellow, 31, 1, tr("%s langsamer <- Lauf -> schneller", {glyph::keyCap}));
    drawKeyCap(233, 466, glyph::solidArrowRight, inkYellow);
    drawLine(260, 463, 260, 478, inkWhite);
}

void drawMagnet() {
    floodFill(90, 390, 0, inkDarkGrey);
    drawCircle(90, 360, 2, kMagnetOutline);  // the axle; the pen is now at the centre
    // A 52 x 14 bar halved across; each half is filled from a point 7 pixels off the
    // centre. At 0 degrees its light red pole faces the winding L1 on the right: the flux
    // through L1 is largest and does not change, so the voltage is zero; a quarter turn
    // later the poles pass across the winding and the voltage peaks, as the curve shows.
    runDrawCommands(drawCommand("TA", rotationAngle));
    runDrawCommands("C6BU7R26D14L52U14R26D14BU7BR7P12,6BL14P10,6");
}

void drawPhasorCircle() {
    fillBox(8, 35, 171, 202, colBackground);
    drawCircle(90, 120, 81, colAuxLine);
    drawLine(90, 40, 90, 200, colAuxLine);
    drawLine(10, 120, 170, 120, colAuxLine);
    setPenPosition(90, 120);
}

void drawPhasor(float angleDegrees, int colour) {
    runDrawCommands(drawCommand("C", colour));
    runDrawCommands(drawCommand("TA", angleDegrees) + "R80");
    runDrawCommands(drawCommand("TA", belowFullTurn(angleDegrees + kBarbTurnDegrees)) + "NL7");
    runDrawCommands(drawCommand("TA", angleDegrees - kBarbTurnDegrees) + "NL7");
}

float curveY(float angleDegrees) { return 120 - 80 * std::sin(2 * pi * angleDegrees / 360); }

void plotCurvePoints(const std::function<void(float t)>& plotPoint) {
    const float last = std::min(rotationAngle + kDegreesPerStep - 1, float(kDegreesPerRevolution));
    for (float t = rotationAngle; t <= last; t += 1) {
        plotPoint(t);
        delaySeconds(stepDelay);
        traceX += 1;
    }
}

namespace {

void drawRepeatPrompt() {
    TextOut(466, 280, inkYellow, 31, 1, "nochmals n/j");
    drawLine(400, 463, 400, 478, inkWhite);
    TextOut(466, 420, inkYellow, 31, 1, "zum Menü = 2 x <┘");
    drawLine(550, 463, 550, 478, inkWhite);
}

void clearSineDiagram() { fillBox(181, 30, 638, 205, colBackground); }

}  // namespace

bool askForRepeat() {
    beep();
    drawRepeatPrompt();
    page_description::keys({"nochmals: j oder n", "zum Menü zweimal Eingabetaste"});
    page_description::prompt("Nochmals? j: ja, n: nein. Zum Menü zweimal Eingabetaste.");
    const bool again = flashingPrompt(380, 466, inkYellow, 1) == "j";
    page_description::prompt({});
    if (!again) return false;
    clearSineDiagram();
    return true;
}

}  // namespace tarnivel::generators
