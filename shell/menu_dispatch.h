// What each key of the main menu opens.
#pragma once

#include "platform/keyboard.h"

namespace tarnivel {

using MenuAction = void (*)();

// The action of a menu key (compared case-sensitively), or nullptr if it selects
// nothing. Every action leaves by a jump: back to the menu or the end of the program.
MenuAction menuActionFor(const Key& key);

}  // namespace tarnivel
