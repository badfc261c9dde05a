// Farbauswahl: the colour scheme chosen from the menu's lower information area.
#pragma once

namespace tarnivel {

// Menu "f": shows the five schemes, applies the chosen one (any other key keeps the
// colours) and goes back to the menu, which redraws itself in the new colours.
[[noreturn]] void runColourSelection();

}  // namespace tarnivel
