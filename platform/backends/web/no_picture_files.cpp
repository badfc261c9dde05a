// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser tab writes no files: a <shot:FILE> in a link says so on the console and
// the program goes on. (The page's picture is the canvas itself.)
#include "platform/outputs/png_writer.h"

namespace tarnivel {

std::string writePng(const std::string& path, const Screen&) {
    return "cannot write " + path + ": pictures are not written in the browser";
}

}  // namespace tarnivel
