// SPDX-License-Identifier: GPL-3.0-or-later
// The footer line that names the value keys, on every page that binds them.
#pragma once

#include <initializer_list>

namespace tarnivel::common {

// The "Eingabe= F10" item belongs to the amplitude-frequency-phase page only.
enum class InputKeyItem { Hidden, Shown };

// "Ändern:", the keys u and i, "Ampl.<>=" with Down/Up, "phi<>=" with Left/Right,
// "f<>=" "F5/F6", optionally "Eingabe= F10", and "<┘=Menü", with their separators.
void drawValueKeyLegend(InputKeyItem inputItem);

// The inkWhite separators of a footer line, from y 464 to 478 at each x.
void drawLegendSeparators(std::initializer_list<int> xs);

}  // namespace tarnivel::common
