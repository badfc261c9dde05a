// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/page_loop.h"

#include "platform/run/clock.h"
#include "topics/common/value_keys.h"

namespace tarnivel::common {

// Repeats drawing, reading a key and acting on it without an exit of its own, so a page ends
// through a callback that does not return.
void runPageLoop(const PageLoop& loop) {
    for (;;) {
        loop.redraw();
        if (!keyWaiting()) waitForKey();
        loop.actOnKey(readKey());
        loop.bindKeys();
        if (loop.pauseSeconds > 0) delaySeconds(loop.pauseSeconds);
        // Tested after the pause, so a key pressed during the pause ends the page as well.
        if (loop.endWhenBusy && keyWaiting()) loop.endWhenBusy();
    }
}

void selectOrLeave(const Key& key, void (*leave)()) {
    if (key == "u") selectU();
    if (key == "i") selectI();
    if (key == keys::kEnter) leave();
}

void trapPageKeys(std::span<const int> keys) {
    for (int key : keys) enableKeyTrap(key);
}

}  // namespace tarnivel::common
