// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the pages see it: key names, traps and the calls that wait for the
// learner.
#pragma once

#include "platform/keys/key_names.h"
#include "platform/keys/key_traps.h"
#include "platform/keys/key_waits.h"
