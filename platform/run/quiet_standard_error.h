// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps standard error quiet for a while: libraries that report their own failures
// there (the sound libraries probing for a device, libpng on a full disk) would add
// their lines to the one the program gives.
#pragma once

namespace tarnivel {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;  // the real standard error, -1 if it could not be kept
};

}  // namespace tarnivel
