// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_key_legend.h"

#include "platform/access/page_description.h"
#include "platform/text/catalogue.h"
#include "platform/page/drawing.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/page_conventions.h"
#include "topics/common/key_legend.h"

namespace tarnivel::circuits {

using common::drawLegendSeparators;

namespace {

// A digit key: the digit in font 32 at (x, y), the key-cap frame at its own place.
void drawDigitKeyCap(int x, int y, const char* digit, int frameX, int frameY) {
    // TextOut takes the row before the column, so y comes first here. The cap needs its own
    // position because its offset varies: 4 pixels left of "1" (73 against 77), 3 left of "2" (106
    // against 109).
    TextOut(y, x, colFooterText, 32, 1, digit);
    TextOut(frameY, frameX, colFooterText, 31, 1, glyph::keyCap);
}

}  // namespace

void drawKeyLegend(CircuitTopic topic, CircuitKind active) {
    const int ink = colFooterText;
    // The line is drawn again whenever a circuit is chosen, so the old one is cleared first;
    // otherwise the L and C texts would overlay each other.
    fillBox(1, 465, 551, 478, colBackground);
    TextOut(466, 4, ink, 31, 1, "Ändern:");
    TextOut(466, 58, inkWhite, 31, 1, "1= ");
    drawDigitKeyCap(77, 468, "1", 73, 466);
    TextOut(466, 89, inkWhite, 31, 1, "2=");
    drawDigitKeyCap(109, 468, "2", 106, 466);
    // Both texts have seven characters and end in "<>=", so the arrow caps at 182 and 197 serve
    // either topic.
    TextOut(466, 126, inkBlue, 31, 1, topic == CircuitTopic::Series ? "Uges<>=" : " U  <>=");
    drawKeyCap(182, 466, glyph::solidArrowDown, ink);
    drawKeyCap(197, 466, glyph::solidArrowUp, ink);
    TextOut(466, 217, ink, 31, 1, "f<>=");
    drawKeyCap(246, 466, glyph::solidArrowLeft, ink);
    drawKeyCap(261, 466, glyph::solidArrowRight, ink);
    TextOut(466, 281, ink, 31, 1, "R<>=");
    TextOut(466, 312, ink, 31, 1, "F3/F4");
    TextOut(466, 357, ink, 31, 1, active == CircuitKind::RL ? "L<>=F5/F6" : "C<>=F7/F8");
    TextOut(466, 431, ink, 31, 1, "Text=F10");
    TextOut(466, 492, ink, 31, 1, "<┘=Menü");
    // The fill has wiped the separators within it, so they are redrawn last, in the gaps between
    // groups, such as 121 before the voltage text at 126.
    drawLegendSeparators({121, 212, 276, 353, 428, 489, 552});
}

void describeKeyLegend(CircuitTopic topic, CircuitKind active) {
    const bool rl = active == CircuitKind::RL;
    // Lists the keys in their drawn order from left to right; a key changed in drawKeyLegend must
    // be changed here too.
    page_description::keys({"Ändern:", "Schaltung 1 mit Taste 1", "Schaltung 2 mit Taste 2",
                            tr("%s ändern mit Pfeil nach unten und Pfeil nach oben", {translated(topic == CircuitTopic::Series ? "U ges" : "U")}),
                            "f ändern mit Pfeil nach links und Pfeil nach rechts", "R ändern mit F3 und F4",
                            rl ? "L ändern mit F5 und F6" : "C ändern mit F7 und F8", "Text mit F10", "Menü mit Eingabetaste"});
    page_description::prompt(tr(rl ? "Die Tasten ändern %s mit R und L." : "Die Tasten ändern %s mit R und C.",
                                {translated(circuitGroupName(active))}));
}

}  // namespace tarnivel::circuits
