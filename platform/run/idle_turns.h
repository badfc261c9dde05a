// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Idle turns of a prompt cycle: on a virtual clock, turns that leave the page as they
// found it pass at once until the script's next timed step.
#pragma once

namespace tarnivel::runtime {

// The program waits for the learner at the start of a turn of a prompt cycle and no key
// came. With a virtual clock and no trace, once a turn has left the page as it found it,
// the turns before the script's next timed step pass at once: the run reaches that step
// at the same tick, in the same phase of the cycle, with the same page.
void passIdleTurns();
// A new run: no turn seen yet.
void forgetIdleTurns();

}  // namespace tarnivel::runtime
