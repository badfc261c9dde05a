// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled catalogues (GNU MO files made by msgfmt from po/*.po), embedded at
// build time by po/embed_catalogues.cmake.
#pragma once

#include <span>
#include <string_view>

namespace tarnivel {

struct EmbeddedCatalogue {
    std::string_view code;  // "en"
    std::string_view mo;    // the MO file's bytes
};

std::span<const EmbeddedCatalogue> embeddedCatalogues();

}  // namespace tarnivel
