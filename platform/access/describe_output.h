// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// --describe: what changes on the page, a line each, on standard output as it happens.
#pragma once

namespace tarnivel::describe_output {

// Starts or stops writing the announcements to standard output.
void listen(bool on);

}  // namespace tarnivel::describe_output
