// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page the program draws on, in a file of its own: made at compile time, it takes
// its 300 KB in the program file, and the window module, which links the colours of
// screen.cpp but never draws, would carry a copy of it too.
#include "platform/page/screen.h"

namespace tarnivel {

Screen& screen() {
    static Screen page;
    return page;
}

}  // namespace tarnivel
