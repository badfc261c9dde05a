// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/text_layer.h"

#include "platform/text/font.h"

namespace tarnivel {

namespace {
bool started = false;
}  // namespace

bool startTextLayer(int workBufferBytes) {
    if (workBufferBytes < kMinTextWorkBufferBytes || workBufferBytes > kMaxTextWorkBufferBytes) return false;
    // Installing a font builds its tables from the embedded data, so a damaged font
    // stops the program here rather than in the middle of a page.
    for (int slot : kFontSlots) (void)fontForSlot(slot);
    (void)cellFont();
    started = true;
    return true;
}

bool textLayerStarted() { return started; }

}  // namespace tarnivel
