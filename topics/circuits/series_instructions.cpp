// Anleitung zur Darstellung der Zeigerbilder bei R/L (F10 on the series page).
// A text over the lower triangles that explains how the voltage triangle is built from
// the current and how the resistance triangle follows from it.
#include "topics/circuits/series_instructions.h"

#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/text_out.h"
#include "shell/colours.h"
#include "topics/circuits/phasor_triangles.h"

namespace tarnivel::circuits {

namespace {

constexpr const char* kInstructionLines[] = {
    "Aus der Schaltung heraus beginnt man mit dem U/I-",
    "Zeigerbild. Dabei zeichnet man zuerst die gemein-",
    "same Größe für alle Bauelemente. Das ist bei der",
    "Reihenschaltung immer der Strom I mit phi=0°.",
    "Dieser Strom I fließt durch R und erzeugt daran",
    "einen gleichphasigen Spannungsabfall UR. Der",
    "Strom I fließt auch durch L und erzeugt an XL",
    "einen um 90° voreilenden Spannungsabfall UL.",
    "Dabei werden die Zeigerenden immer an die   ",
    "vorangehenden Zeigerspitzen angesetzt.     ",
    "Die Verbindung des ursprünglichen Nullpunktes",
    "mit der letzten Zeigerspitze, hier UL, ist dann",
    "die geometrische Summe Uges = 'UR+UL' .",
    "Es ergibt sich das sog. Spannungsdreieck. Nun",
    "verhalten sich aber die Spannungsabfälle immer",
    "wie die zugehörigen Widerstände R, XL und Z.",
    "Daher kann man die Widerstandszeiger mit gleichen",
    "Phasen und mit proportionalen Werten zeichnen.",
    "Man erhält daraus das sog. Widerstandsdreieck.",
};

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
    fillBox(140, 241, coverX2, 462, colBackground);
    redrawLowerHalf();
}

void showSeriesInstructions(const CircuitValues& rcValues) {
    showInstructionOverlay(440, kInstructionLines, 180, [&rcValues] {
        drawSeriesTriangles(CircuitKind::RC, rcValues, computeSeriesResult(CircuitKind::RC, rcValues));
    });
}

}  // namespace tarnivel::circuits
