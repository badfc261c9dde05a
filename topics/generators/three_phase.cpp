// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Erzeugung der Dreiphasen-Wechselspannung (menu "2").
// The bar magnet turns in a generator with three windings 120 degrees apart: three
// phasors L1, L2, L3 turn together and three sine curves, each lagging the one before
// by 120 degrees, grow along the time axis. Speed keys and repeat as on the
// single-phase page.
#include <array>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/page_conventions.h"
#include "topics/generators/generator_page.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

using namespace generators;

// Fill colours of the windings L1, L2, L3, the same in every colour scheme.
constexpr int kWindingFillL1 = 14;  // yellow
constexpr int kWindingFillL2 = 2;   // green
constexpr int kWindingFillL3 = 5;   // magenta

// Draw colours of the phasors L1, L2, L3, taken from the inks on entry.
std::array<int, 3> phaseColours;

// How far each phase has turned when the magnet has turned by a: L2 lags L1 and L3
// lags L2 by 120 degrees (counted as a + 240 and a + 120, kept within a full turn).
float phaseAngle(int phase, float a) {
    constexpr std::array<float, 3> kLead = {0, 240, 120};
    const float angle = a + kLead[phase];
    return angle > 360 ? angle - 360 : angle;
}

void takePhaseColours() { phaseColours = {inkYellow, inkGreen, inkMagenta}; }

void drawGenerator() {
    setColours(inkLightGreen);
    setTextCursor(21, 6);
    printText("L2");
    setColours(inkYellow);
    setTextCursor(22, 18);
    printText("L1");
    setColours(inkMagenta);
    setTextCursor(26, 11);
    printText("L3");
    drawCircle(90, 360, 75, inkDarkGrey);  // stator
    drawCircle(90, 360, 32, inkDarkGrey);  // rotor
    runDrawCommands(drawCommand("C", inkDarkGrey));
    runDrawCommands("TA0BU5BR38ND20R30D10L30U5BR20BR10ND15BL65");    // winding L1 and its leads
    runDrawCommands("TA120BU5BR38ND20R30D10L30U5BR20BR10ND15BL65");  // winding L2
    runDrawCommands("TA240BU5BR40ND20R30D10L30U5BR20BR10ND15BL65");  // winding L3
    runDrawCommands("TA0BD70BL25G20R90H20");                         // the machine foot
    floodFill(130, 360, kWindingFillL1, inkDarkGrey);
    floodFill(65, 320, kWindingFillL2, inkDarkGrey);
    floodFill(65, 400, kWindingFillL3, inkDarkGrey);
    TextOut(378, 123, inkYellow, 32, 1, "U2");
    TextOut(378, 150, inkYellow, 32, 1, "U1");
    TextOut(290, 76, inkLightGreen, 32, 1, "V1");
    TextOut(315, 90, inkLightGreen, 32, 1, "V2");
    TextOut(402, 37, inkMagenta, 32, 1, "W1");
    TextOut(378, 47, inkMagenta, 32, 1, "W2");
}

// A note on the star connection of the windings.
void drawFootnote() {
    TextOut(432, 500, inkYellow, 35, 1, "*)");
    TextOut(447, 200, inkYellow, 35, 1, "*) Stern: Leiterspannung = 1,73 mal Strangspannung");
}

void eraseFootnote() {
    fillBox(500, 432, 515, 443, colBackground);
    fillBox(200, 447, 515, 459, colBackground);
}

void drawDescription() {
    static constexpr std::array<const char*, 12> kLines = {
        "* Über den Umfang des Generators sind 3 Spulen im Winkel",
        "  von je 120° verteilt.                                 ",
        "* Das rotierende Polrad induziert 3 um jeweils 120°     ",
        "  phasenverschobene Sinusspannungen in L1 - L2 - L3.    ",
        "* Die Strangspannung in L2 eilt um 120° der Strangspan- ",
        "  nung in L1 nach, und die Strangspannung in L3 eilt um ",
        "  120° der Strangspannung in L2 nach.                   ",
        "* Die Wicklung L1 ist mit U1 und U2 bezeichnet.         ",
        "  Die Wicklung L2 ist mit V1 und V2 bezeichnet.         ",
        "  Die Wicklung L3 ist mit W1 und W2 bezeichnet.         ",
        "* Die 3 Wicklungen können entweder in Stern oder in     ",
        "  Dreieck zusammengeschaltet werden.                    ",
    };
    setColours(inkWhite);
    for (int i = 0; i < int(kLines.size()); ++i) {
        setTextCursor(17 + i, 24);
        printText(kLines[i]);
    }
    drawFootnote();
    drawBox(0, 0, 639, 479, inkWhite);
}

// The phasors L1, L2, L3 from the centre of the emptied diagram.
void drawPhasorPanel() {
    drawPhasorCircle();
    for (int phase = 0; phase < 3; ++phase) {
        drawPhasor(phaseAngle(phase, rotationAngle), phaseColours[phase]);
        runDrawCommands("BM90,120");
    }
}

void plotPhasePoints(float t) {
    setPoint(traceX, curveY(t), inkYellow);
    setPoint(traceX, curveY(t - 120), inkGreen);
    setPoint(traceX, curveY(t - 240), inkMagenta);
}

void runRevolution() {
    traceX = 200;
    bindSpeedKeys();
    fillBox(1, 30, 177, 235, colBackground);  // the phase labels of the last revolution
    drawCircle(90, 360, 32, inkDarkGrey);
    for (int a = 0; a <= kDegreesPerRevolution; a += kDegreesPerStep) {
        rotationAngle = a;
        drawMagnet();
        drawPhasorPanel();
        plotCurvePoints(plotPhasePoints);
    }
}

// Each phase named at its phasor's tip (where it stands after the revolution) and at
// its curve's peak.
void drawPhaseLabels() {
    const auto label = [](int row, int column, int colour, const char* name) {
        setColours(colour);
        setTextCursor(row, column);
        printText(name);
    };
    label(3, 6, inkMagenta, "L3");
    label(13, 6, inkGreen, "L2");
    label(9, 21, inkYellow, "L1");
    label(4, 36, inkYellow, "L1");
    label(4, 51, inkGreen, "L2");
    label(4, 66, inkMagenta, "L3");
    setColours(inkWhite);
}

}  // namespace

void runThreePhaseGenerator() {
    muteFunctionKeys();
    enableSpeedKeys();
    takePhaseColours();
    drawPageRegions();
    drawHeadings(">>>>>   Erzeugung der Dreiphasen-Wechselspannung   <<<<<", "Drehstrom-Generator :");
    stepDelay = 0.05f;
    drawGenerator();
    drawDescription();
    do {
        drawSineFrame();
        drawSpeedHints();
        runRevolution();
        drawPhaseLabels();
    } while (askForRepeat());
    eraseFootnote();
    disableSpeedKeys();  // now an arrow key ends the last wait
    endTopic(1, 464, 550, 478);
}

}  // namespace tarnivel
