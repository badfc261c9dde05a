// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/describe_output.h"

#include <iostream>

#include "platform/access/page_announcer.h"

namespace tarnivel::describe_output {

void listen(bool on) {
    if (!on) {
        page_announcer::listen({});
        return;
    }
    page_announcer::listen([](const PageText&, const std::string&, const std::string& announcement) {
        if (!announcement.empty()) std::cout << announcement << std::endl;  // at once, for a reader that follows
    });
}

}  // namespace tarnivel::describe_output
