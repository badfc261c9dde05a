// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu_dispatch.h"

#include <map>

#include "shell/colour_selection.h"
#include "shell/program_end.h"
#include "topics/topics.h"

namespace tarnivel {

std::optional<MenuChoice> menuChoiceFor(const Key& key) {
    static const std::map<Key, MenuChoice> choices = {
        {kColourSelectionKey, {runColourSelection, "Farbauswahl"}},
        {"1", {runSinglePhaseGenerator, "Entstehung einer sinusförmigen Wechselspannung"}},
        {"2", {runThreePhaseGenerator, "Entstehung einer 3-Phasen-Wechselspannung"}},
        {"3", {runCharacteristicQuantities, "Wechselstromkenngrößen", "Zeiger und Sinuskurven"}},
        {"4", {runCurrentAndVoltageAtRLC, "Strom und Spannung bei R - L - C", "Zeiger und Sinuskurven von Spannung und Strom"}},
        {"5", {runReactances, "Blindwiderstände XL/XC", "Zeiger und Kurven"}},
        {"6", {runSeriesCircuits, "Reihenschaltung R - XL und R - XC", "Zeigerdreiecke"}},
        {"7", {runParallelCircuits, "Parallelschaltung R - XL und R - XC", "Zeigerdreiecke"}},
        {"8", {runAcPower, "Wechselstromleistungen", "Leistungskurven und Zeiger"}},
        {"9", {runCalculationExercises, "Berechnungen zu RL/RC und zur Wechselstromleistung"}},
        {keys::kEnter, {runProgramEnd, "Programmende"}},
    };
    const auto it = choices.find(key);
    if (it == choices.end()) return std::nullopt;
    return it->second;
}

}  // namespace tarnivel
