// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as text for the browser's screen readers: whenever it changes, the page's
// text, the canvas's label and what changed go to the page's script as JSON.
#pragma once

namespace tarnivel {

// Tells the page's script (Module.onPageText) from now on.
void tellPageTextToBrowser();

}  // namespace tarnivel
