// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/text_layer_failure.h"

#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"
#include "platform/run/sound.h"
#include "platform/text/text_cells.h"
#include "shell/control_flow.h"

namespace tarnivel {

void reportTextLayerFailure() {
    beep();
    setColours(15);  // white, whatever colour was current, so that the message can be read
    setTextCursor(1, 1);
    printText("LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.");
    setTextCursor(2, 1);
    printText("ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH AUF MIND. 1024 BYTES.");
    waitForKey();
    throw EndProgram{1};
}

}  // namespace tarnivel
