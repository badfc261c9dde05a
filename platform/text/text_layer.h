// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up the text layer at start-up: the work buffer and the four fonts.
#pragma once

namespace tarnivel {

// The work buffer the program asks for, and the sizes the text layer accepts.
inline constexpr int kTextWorkBufferBytes = 32768;
inline constexpr int kMinTextWorkBufferBytes = 1024;
inline constexpr int kMaxTextWorkBufferBytes = 65000;

// Sets up the work buffer and installs the fonts 31, 32, 34 and 35, in that order,
// from the data embedded in the program (and the cell font). False if the buffer
// size is outside the accepted range; nothing is installed then. Throws
// std::runtime_error if an embedded font is damaged.
[[nodiscard]] bool startTextLayer(int workBufferBytes);

// Whether startTextLayer has installed the fonts.
bool textLayerStarted();

}  // namespace tarnivel
