// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/web/web_page_text.h"

#include "platform/backends/web/web_page.h"
#include "platform/access/page_announcer.h"
#include "platform/access/page_text_json.h"

namespace tarnivel {

void tellPageTextToBrowser() {
    page_announcer::listen([](const PageText& page, const std::string& label, const std::string& announcement) {
        // The JSON is a temporary that dies when this call ends, so the pointer is valid only
        // during it.
        tarnivel_web_page_text(pageTextJson(page, label, announcement).c_str());
    });
    // WebBackend::sleepUntil does the asking, through tellPending, after yielding for at most one
    // frame.
    page_announcer::tellWhenAsked(true);
}

}  // namespace tarnivel
