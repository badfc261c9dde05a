// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Erzeugung der sinusförmigen Wechselspannung (menu "1").
// A bar magnet turns in a generator with one winding; the voltage phasor turns with it
// and its projection draws the sine curve point by point along the time axis. The
// arrow keys set the speed while it runs; the revolution can be repeated.
#include <cmath>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "shell/page_conventions.h"
#include "topics/generators/generator_page.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

using namespace generators;

// The winding is yellow in every colour scheme.
constexpr int kWindingFill = 14;

void drawGenerator() {
    setColours(inkYellow);
    setTextCursor(22, 18);
    printText("L1");
    drawCircle(90, 360, 75, inkDarkGrey);  // stator
    drawCircle(90, 360, 32, inkDarkGrey);  // rotor
    runDrawCommands(drawCommand("C", inkDarkGrey));
    runDrawCommands("TA0BU5BR38ND20R30D10L30U5BR20BR10ND15BL65");  // the winding and its two leads
    runDrawCommands("TA0BD72BL27G20R90H20");                       // the machine foot
    floodFill(130, 360, kWindingFill, inkDarkGrey);
    TextOut(378, 150, inkYellow, 32, 1, "U1");
    TextOut(378, 123, inkYellow, 32, 1, "U2");
}

void drawDescription() {
    TextOut(257, 185, inkWhite, 35, 1, "* Eine sinusförmige Wechselspannung kann durch Rotation eines Magneten");
    TextOut(269, 185, inkWhite, 35, 1, "  in unmittelbarer Nähe einer Spule erzeugt werden.      ");
    TextOut(281, 185, inkWhite, 35, 1, "* Bei der Rotation nimmt das Magnetfeld sinusförmig zu und wieder ab, polt");
    TextOut(293, 185, inkWhite, 35, 1, "  dann um, nimmt in umgekehrter Richtung wieder zu, dann wieder ab, usw.");
    TextOut(305, 185, inkWhite, 35, 1,
            "* Durch Induktion des sich ständig ändernden magnetischen Feldes entsteht in");
    TextOut(317, 185, inkWhite, 35, 1,
            "  der Wicklung L1 eine sinusförmige Wechselspannung.                         ");
    // Wrapped before "Schwingungsvorgänge" and with "RC- oder Quarz-Oszillatoren", so
    // that both lines end before the frame line.
    TextOut(329, 185, inkWhite, 35, 1, "* In der NF- und HF-Technik entsteht eine sinusförmige Spannung durch");
    TextOut(341, 185, inkWhite, 35, 1, "  Schwingungsvorgänge in LC-Oszillatoren, RC- oder Quarz-Oszillatoren");
    TextOut(353, 185, inkWhite, 35, 1, "* Man kann sich eine sinusförmige Kurve auch entstehen denken, indem man");
    TextOut(365, 185, inkWhite, 35, 1, "  die Projektion eines rotierenden Zeigers in horizontaler Richtung entlang");
    TextOut(377, 185, inkWhite, 35, 1,
            "  einer Zeitachse aufträgt (siehe Simulation).  1 Umdrehung = 1 Periodendauer T");
    TextOut(389, 185, inkWhite, 35, 1,
            "* Weil die sinusförmige Darstellung recht aufwendig ist und weil die Sinuskurve");
    TextOut(401, 185, inkWhite, 35, 1, "  aus einem sich drehenden Zeiger abgeleitet werden kann, begnügt man sich");
    TextOut(413, 185, inkWhite, 35, 1, "  häufig mit der sog. Zeigerdarstellung. Dabei bedeuten:");
    drawLine(300, 425, 400, 425, inkWhite);  // underlines "Zeigerdarstellung" above
    TextOut(425, 185, inkLightBlue, 35, 1,
            "* Länge des Zeigers = Maximalwert, Scheitelwert, Amplitude der elektr. Größe");
    TextOut(437, 185, inkBrown, 35, 1,
            "  Lage des Zeigers = Phasenlage zum Nullzeitpunkt -> 0  = waagrecht n. rechts");
    TextOut(438, 503, inkBrown, 32, 1, "°");  // font 35 has no "°": behind the "0"
    TextOut(449, 185, inkLightGreen, 35, 1,
            "  Drehzahl d. Zeigers/s = Frequenz (in der Zeigerdarstellung nicht zu erkennen).");
    drawBox(0, 0, 639, 479, inkWhite);
}

// The voltage phasor alone in its circle.
void drawPhasorPanel() {
    drawPhasorCircle();
    drawPhasor(rotationAngle, inkBlue);
}

// The phasor tip projected onto the vertical axis, and the same height at the curve's
// column, where the line stays: after a revolution the area under the curve is hatched.
void drawProjection() {
    const float y = curveY(rotationAngle);
    const float xTip = 90 + 80 * std::cos(2 * pi * rotationAngle / 360);
    drawLine(xTip, 120, xTip, y, inkLightBlue);
    drawLine(200 + rotationAngle, 120, 200 + rotationAngle, y, inkLightBlue);
}

void plotVoltagePoint(float t) { setPoint(traceX, curveY(t), inkBlue); }

void runRevolution() {
    traceX = 200;
    bindSpeedKeys();
    drawCircle(90, 360, 32, inkDarkGrey);
    for (int a = 0; a <= kDegreesPerRevolution; a += kDegreesPerStep) {
        rotationAngle = a;
        drawMagnet();
        drawPhasorPanel();
        drawProjection();
        plotCurvePoints(plotVoltagePoint);
    }
}

// The phasor's name at its tip (it points right now) and the turning arrow on the rotor.
void drawEndDecorations() {
    TextOut(108, 153, inkBlue, 31, 1, "U");
    drawArc(90, 360, 45, inkDarkGrey, pi / 4, 3 * pi / 4);
    runDrawCommands(drawCommand("C", inkDarkGrey));
    runDrawCommands("BM58,329");
    runDrawCommands("TA60NR7TA25NR7TA0");  // the arrowhead at the arc's left end
    setColours(inkWhite);
}

// One revolution is one period: its dimension line under the diagram and f = 1/T.
void drawPeriodAnnotation() {
    const int ink = inkDarkGrey;
    drawLine(200, 201, 200, 220, ink);
    drawLine(560, 201, 560, 220, ink);
    drawLine(200, 218, 560, 218, ink);
    drawLine(200, 218, 207, 216, ink);
    drawLine(200, 218, 207, 220, ink);
    fillBox(206, 216, 207, 220, ink);
    drawLine(560, 218, 553, 216, ink);
    drawLine(560, 218, 553, 220, ink);
    fillBox(553, 216, 554, 220, ink);
    TextOut(205, 260, ink, 35, 1, "1 Schwingungsdauer = 1 Periodendauer T");
    TextOut(226, 185, inkYellow, 32, 1, "Frequenz f = Anzahl der Schwingungen pro Sekunde in 1/s = Hz (Hertz)");
    fillBox(565, 203, 633, 223, colHighlightFill);
    const int formulaInk = inkOnHighlight(ink);
    TextOut(204, 597, formulaInk, 32, 1, "1");
    TextOut(210, 572, formulaInk, 32, 1, "f =    (Hz)");
    TextOut(215, 596, formulaInk, 32, 1, "T");
    drawLine(592, 213, 604, 213, formulaInk);
}

}  // namespace

void runSinglePhaseGenerator() {
    muteFunctionKeys();
    enableSpeedKeys();
    drawPageRegions();
    drawHeadings(">>>>>   Erzeugung der sinusförmigen Wechselspannung   <<<<<", "Wechselstrom-Generator :");
    stepDelay = 0.1f;
    drawGenerator();
    drawDescription();
    do {
        drawSineFrame();
        drawSpeedHints();
        runRevolution();
        drawEndDecorations();
    } while (askForRepeat());
    // The speed keys stay trapped: an arrow key does not end the last wait.
    drawPeriodAnnotation();
    endTopic(1, 464, 550, 478);
}

}  // namespace tarnivel
