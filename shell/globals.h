// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Values shared by all pages, set once at start-up.
#pragma once

#include <string>

namespace tarnivel {

// Note pitches of the signals at program end, in Hz; playTone takes them rounded.
inline constexpr float noteA4 = 440.0f;
inline constexpr float noteF5 = 698.46f;
inline constexpr float noteC6 = 1046.5f;

// Single precision, as every formula of the pages uses it.
inline constexpr float pi = 3.1415927f;

// The key last read by the colour-selection prompt.
extern std::string colourSelectionKey;

}  // namespace tarnivel
