// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Draw-command strings ("TA0BU5BR38ND20R30"): moves from the pen position, turned by
// the current turn angle, in the draw-command colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/page/drawing.h"

namespace tarnivel {

// Interprets a string of commands: U D L R G H n (moves, drawing), prefixes B (move
// only) and N (pen back afterwards), BM x,y, TA n (turn, kept across strings), C n
// (draw colour), P f,b (fill). An unknown command or a turn outside -360..360 is a
// programming error and throws std::invalid_argument.
void runDrawCommands(std::string_view commands);

// The draw-command colour and turn, as the interpreter keeps them between strings.
int drawCommandColour();
int drawCommandTurn();
void resetDrawCommandState();

// Where "TA turnDegrees" followed by "R length" takes the pen from `from`, rounded as
// the interpreter rounds every move.
PenPosition endOfRightMove(PenPosition from, int turnDegrees, double length);

// A command with a number taken from a variable: drawCommand("TA", angle) == "TA30".
std::string drawCommand(std::string_view command, double value);

}  // namespace tarnivel
