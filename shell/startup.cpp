// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "platform/page/drawing.h"
#include "platform/text/text_layer.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/globals.h"
#include "shell/menu.h"
#include "shell/text_layer_failure.h"

namespace tarnivel {

std::string colourSelectionKey;

namespace {

void runStartSequence() {
    // The note pitches and pi are constants (shell/globals.h).
    applyColourScheme(kStartUpScheme);
    // On failure this throws EndProgram{1}, so the steps below run only with a text layer set up.
    if (!startTextLayer(kTextWorkBufferBytes)) reportTextLayerFailure();
    // A restart comes through here too, so an earlier choice does not outlast it.
    colourSelectionKey.clear();
    setGraphicsMode();
    runMenuLoop();
}

}  // namespace

int runTarnivel() {
    try {
        for (;;) {
            // Inside the loop, so RestartStartSequence leads to another start, while EndProgram
            // passes this handler and leaves the loop.
            try {
                runStartSequence();
            } catch (const RestartStartSequence&) {
            }
        }
    } catch (const EndProgram& end) {
        return end.exitStatus;
    }
}

}  // namespace tarnivel
