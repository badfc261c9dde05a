// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/script_shots.h"

#include "platform/outputs/png_writer.h"
#include "platform/page/screen.h"
#include "platform/run/error_line.h"

namespace tarnivel::script_shots {

namespace {
// Set by a failed write and cleared only by reset, so one bad shot marks the run even if later
// ones succeed. write returns nothing; callers learn of it through failed().
bool& anyFailed() {
    static bool f = false;
    return f;
}
}  // namespace

void write(const std::string& file) {
    if (const std::string error = writePng(file, screen()); !error.empty()) {
        reportError(error);
        anyFailed() = true;
    }
}

bool failed() { return anyFailed(); }
void reset() { anyFailed() = false; }

}  // namespace tarnivel::script_shots
