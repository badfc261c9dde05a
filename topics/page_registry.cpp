// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The topics of the menu, one entry each: its key, what runs it, its page name for the
// window, what its drawings carry for a screen reader, the keys its pages name (the
// touch keys show them first), the key paths from the menu that open each of its
// pages, and its lines in the menu's list.
#include "shell/menu_dispatch.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

constexpr std::string_view kArrows = "<Up> <Down> <Left> <Right>";
constexpr std::string_view kNumberEntry = "0 1 2 3 4 5 6 7 8 9 - , . <Backspace>";

}  // namespace

std::span<const MenuChoice> topicChoices() {
    static const MenuChoice choices[] = {
        {"1", runSinglePhaseGenerator, "Entstehung einer sinusförmigen Wechselspannung", {},
         {"n j", kArrows, "<Enter>"}, {"1"},
         {{30, 30, 31, "* Entstehung einer sinusförmigen Wechselspannung  "},
          {42, 50, 35, "  Sinusförmige Darstellung und Zeigerdarstellung"}}},
        {"2", runThreePhaseGenerator, "Entstehung einer 3-Phasen-Wechselspannung", {},
         {"n j", kArrows, "<Enter>"}, {"2"},
         {{57, 30, 31, "* Entstehung einer 3-Phasen-Wechselspannung  "},
          {69, 50, 35, "  Sinusförmige Darstellung und Zeigerdarstellung"}}},
        {"3", runCharacteristicQuantities, "Wechselstromkenngrößen", "Zeiger und Sinuskurven",
         {"a b c x u i e", kArrows, "<F5> <F6> <F10> <Enter>", kNumberEntry},
         {"3 a", "3 b", "3 c", "3 a x <F10>"},
         {{84, 30, 31, "* Wechselstromkenngrößen"},
          {96, 50, 35, "  Amplitude - Frequenz - Phasenlage"},
          {108, 50, 35, "  Scheitelwert - Effektivwert - Spitze-Spitze-Wert   "},
          {120, 50, 35, "  Frequenz - Periodendauer - Wellenlänge"}}},
        {"4", runCurrentAndVoltageAtRLC, "Strom und Spannung bei R - L - C",
         "Zeiger und Sinuskurven von Spannung und Strom", {"x u i", kArrows, "<F5> <F6> <Enter>"}, {"4"},
         {{135, 30, 31, "* Strom und Spannung bei R - L - C  mit Zeigerbildern"}}},
        {"5", runReactances, "Blindwiderstände XL/XC", "Zeiger und Kurven",
         {"a b c x u i", kArrows, "<F5> <F6> <F7> <F8> <Enter>"}, {"5 a", "5 b", "5 c"},
         {{155, 30, 31, "* Blindwiderstände XL/XC:"},
          {155, 200, 35, "  Entstehung - Abhängigkeiten - Frequenzgang"}}},
        {"6", runSeriesCircuits, "Reihenschaltung R - XL und R - XC", "Zeigerdreiecke",
         {"x 1 2", kArrows, "<F3> <F4> <F5> <F6> <F7> <F8> <F10> <Enter>", kNumberEntry},
         {"6", "6 x <F10>"},
         {{187, 30, 31, "* Reihenschaltung R - XL   und   R - XC   Scheinwiderstand Z "}}},
        {"7", runParallelCircuits, "Parallelschaltung R - XL und R - XC", "Zeigerdreiecke",
         {"x 1 2", kArrows, "<F3> <F4> <F5> <F6> <F7> <F8> <F10> <Enter>", kNumberEntry}, {"7"},
         {{202, 30, 31, "* Parallelschaltung R - XL   und   R - XC   Scheinleitwert Y "}}},
        {"8", runAcPower, "Wechselstromleistungen", "Leistungskurven und Zeiger",
         {"x u i", kArrows, "<F5> <F6> <Enter>"}, {"8"},
         {{217, 30, 31, "* Wechselstromleistungen - Darstellungen"},
          {229, 50, 35, "  Wirkleistung P  -  Blindleistung Q  -  Scheinleistung S"}}},
        {"9", runCalculationExercises, "Berechnungen zu RL/RC und zur Wechselstromleistung", {},
         {"a b c 1 2 3 4 k m n p <Enter>", kNumberEntry},
         {"9 a", "9 a 1", "9 a 2", "9 a 3", "9 a 4", "9 b", "9 c"},
         {{249, 30, 31, "* Berechnungen zu RL/RC und zur Wechselstromleistung"}}},
    };
    return choices;
}

}  // namespace tarnivel
