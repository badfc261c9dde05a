// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The overview of a set of exercises: the exercises one below the other, each with its
// statement, its circuit and the key that opens its worked solution; Enter leads back
// to the menu, a key that chooses no exercise is passed over.
#include <string>

#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/font.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/exercises/shared/exercises_topic.h"

namespace tarnivel::exercises {

namespace {

constexpr double kPromptX = 5;
constexpr double kMarkGap = 16;  // from the end of the prompt to its blinking mark

// "Wählen Sie 1 - 2 - 3 - 4:" with the keys of the set.
std::string choosePrompt(const ExerciseSet& set) {
    std::string prompt(translated("Wählen Sie"));
    for (std::size_t i = 0; i < set.exercises.size(); ++i)
        prompt += std::string(i == 0 ? " " : " - ") + set.exercises[i].key;
    return prompt + ":";
}

void drawOverviewFooter(const ExerciseSet& set) {
    fillBox(1, 464, 638, 478, colBackground);
    TextOut(466, kPromptX, colFooterText, 31, 1, choosePrompt(set));
    TextOut(466, 490, colFooterText, 31, 1, "<┘=Menü");
    drawLine(485, 464, 485, 478, inkWhite);
    drawLine(550, 464, 550, 478, inkWhite);
}

void drawOverviewPage(const ExerciseSet& set) {
    drawExerciseFrame(set.heading);
    for (const OverviewExercise& exercise : set.exercises) exercise.drawBlock();
    drawOverviewFooter(set);
}

// Where the mark blinks: kMarkGap behind the prompt, however many keys it lists.
double markX(const ExerciseSet& set) { return kPromptX + textWidth(31, 1, choosePrompt(set)) + kMarkGap; }

// The exercise chosen at the overview's prompt; a key that chooses none is ignored.
void runChosenExercise(const ExerciseSet& set) {
    for (;;) {
        const Key key = markPrompt(markX(set), 466, 478);
        if (key == keys::kEnter) leaveToMenu();
        for (const OverviewExercise& exercise : set.exercises)
            if (key == exercise.key) return exercise.runSolution();
    }
}

}  // namespace

void drawChooseHint(double x, double y, const char* key) {
    TextOut(y, x, inkYellow, 32, 1, tr("Zur Berechnung wählen Sie die '%s'!", {key}));
}

void drawShortExerciseBlock(const char* key, double yBase, void (*drawStatement)(double),
                            void (*drawCircuit)(double), bool separator) {
    drawStatement(yBase);
    drawCircuit(yBase);
    drawChooseHint(18, yBase + 60, key);
    if (separator) drawLine(1, yBase + 96, 638, yBase + 96, inkWhite);
}

void runExerciseOverview(const ExerciseSet& set) {
    for (;;) {
        drawOverviewPage(set);
        runChosenExercise(set);
    }
}

}  // namespace tarnivel::exercises
