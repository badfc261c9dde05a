// SPDX-License-Identifier: GPL-3.0-or-later
// Results of the worked solutions as the pages show them: three significant digits,
// a unit prefix that keeps one to three digits before the point, and the unit.
#pragma once

#include <string>
#include <string_view>

namespace tarnivel::exercises {

// 241.1e3 with "Ω" gives "241kΩ", 0.6283e-3 with "A" gives "628µA", 1.0 with "V" "1.00V".
std::string quantityText(double value, std::string_view unit);
// An angle in degrees with three significant digits: "47.6°", "1.26°", "90.0°".
std::string angleText(double degrees);

}  // namespace tarnivel::exercises
