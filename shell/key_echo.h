// Showing the key the learner chose in the prompt cell it answered.
#pragma once

#include "platform/keyboard.h"

namespace tarnivel {

// Prints the key at row, column in the 8 x 16 font in the current colour. A key with
// nothing to show (Enter, Escape, an extended key) leaves a blank cell, so the prompt
// sign is gone either way.
void echoKey(int row, int column, const Key& key);

}  // namespace tarnivel
