// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// One key press moves a value by a step towards a limit and stops on the limit. A value
// that lies beyond the limit already (set another way, as a quantity that follows from
// others) stays where it is: a key never moves a value against its label.
#pragma once

#include <algorithm>

namespace tarnivel::common {

inline float stepUp(float value, float step, float highest) { return std::min(value + step, std::max(value, highest)); }
inline float stepDown(float value, float step, float lowest) { return std::max(value - step, std::min(value, lowest)); }

}  // namespace tarnivel::common
