// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as text written as JSON, for the browser page's script.
#pragma once

#include <string>

#include "platform/access/page_text.h"

namespace tarnivel {

// {"heading": ..., "paragraphs": [...], "legend": [...], "label": ..., "announcement": ...}
std::string pageTextJson(const PageText& page, const std::string& label, const std::string& announcement);

}  // namespace tarnivel
