// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts by language. The pages are written in German, the source
// language; each other language is a GNU gettext catalogue (po/LANG.po) compiled into
// the program at build time. The text layer looks every drawn text up in the chosen
// language's catalogue; a text the catalogue lacks stays German.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnivel {

enum class Language { German, English };

// The language of the pages, German until set; setLanguage at start-up.
Language language();
void setLanguage(Language language);

// "de" or "en", as the option, the link and the catalogues name them.
std::string_view languageCode(Language language);
// The language a locale name or a code names ("en", "en_GB.UTF-8", "de_AT@euro"),
// if the program has it.
std::optional<Language> languageNamed(std::string_view name);

// The language the user's environment asks for, read as GNU gettext reads it: the
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty;
// unless that locale is "C" or "POSIX" (also C.UTF-8; or there is none), LANGUAGE's colon-separated
// list is tried first, in order; German where nothing matches. getenv is passed in so
// that a table of cases can test it.
Language languageFromEnvironment(const char* (*getenv)(const char* name));

// The text of the chosen language for a German text: its translation, or german
// itself (German chosen, or no catalogue entry). Valid while german is.
std::string_view translated(std::string_view german);

// A text built from values: the German message with placeholders %s (in order) or
// %1$s, %2$s ... (by number, so that a translation can reorder them) and %% for a
// percent sign, translated, with the values put in.
std::string tr(std::string_view germanMessage, std::initializer_list<std::string_view> values = {});

// The messages of a language's catalogue as German text and translation (for tests).
struct CatalogueEntry {
    std::string_view german;
    std::string_view translation;
};
std::span<const CatalogueEntry> catalogueEntries(Language language);

}  // namespace tarnivel
