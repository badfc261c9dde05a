// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/web/web_page_text.h"

#include <cstdio>
#include <vector>

#include "platform/backends/web/web_page.h"
#include "platform/page_announcer.h"

namespace tarnivel {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string list(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& t : texts) out += (out.size() > 1 ? "," : "") + quoted(t);
    return out + "]";
}

}  // namespace

std::string pageTextJson(const PageText& page, const std::string& label, const std::string& announcement) {
    return "{\"heading\":" + quoted(page.heading) + ",\"paragraphs\":" + list(page.paragraphs) +
           ",\"legend\":" + list(page.legend) + ",\"label\":" + quoted(label) +
           ",\"announcement\":" + quoted(announcement) + "}";
}

void tellPageTextToBrowser() {
    page_announcer::listen([](const PageText& page, const std::string& label, const std::string& announcement) {
        tarnivel_web_page_text(pageTextJson(page, label, announcement).c_str());
    });
}

}  // namespace tarnivel
