// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The F10 text of the series and parallel pages for a screen reader: while it covers
// part of the lower half, what lies under it is not said, and its prompt is.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace tarnivel::circuits {

// Runs showText (the overlay, which restores the half and its description when it
// closes) with the covered quantities and formulas of circuit 2 taken from the
// description meanwhile.
void describedWhileInstructionsShow(std::initializer_list<std::string_view> coveredQuantities,
                                    std::initializer_list<std::string_view> coveredFormulas, const std::function<void()>& showText);

}  // namespace tarnivel::circuits
