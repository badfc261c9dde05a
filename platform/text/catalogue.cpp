// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/catalogue.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/text/catalogue_data.h"

namespace tarnivel {

namespace {

// German texts are themselves the lookup keys, so this default needs no catalogue.
Language chosen = Language::German;

// One language's messages, read from its MO file once, when first asked for.
struct Catalogue {
    std::vector<CatalogueEntry> entries;
    // Keys and values are views into the MO bytes, which must outlive the catalogue.
    std::unordered_map<std::string_view, std::string_view> byGerman;
};

// The MO format: a magic number (which also tells the byte order), the number of
// strings and the offsets of two tables of (length, offset) pairs, the originals and
// their translations. The header entry (empty original) and entries with a context or
// plural forms are not texts of the pages.
Catalogue readMo(std::string_view mo) {
    Catalogue catalogue;
    // Builds the number byte by byte, whatever the machine's own order: 01 02 00 00 unswapped and
    // 00 00 02 01 swapped both give 0x201.
    auto word = [&](std::size_t at, bool swapped) -> std::uint32_t {
        if (at + 4 > mo.size()) throw std::runtime_error("damaged catalogue");
        std::uint32_t w = 0;
        for (int k = 0; k < 4; ++k) {
            const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(mo[at + (swapped ? 3 - k : k)]));
            w |= byte << (8 * k);
        }
        return w;
    };
    const bool swapped = word(0, false) != 0x950412deU;
    if (swapped && word(0, true) != 0x950412deU) throw std::runtime_error("damaged catalogue");
    const std::uint32_t count = word(8, swapped), originals = word(12, swapped), translations = word(16, swapped);
    // The k-th pair starts 8 * k bytes into its table: for k = 2 the length is at table + 16 and
    // the offset at table + 20.
    auto text = [&](std::uint32_t table, std::uint32_t k) {
        const std::uint32_t length = word(table + 8 * k, swapped), offset = word(table + 8 * k + 4, swapped);
        if (std::size_t{offset} + length > mo.size()) throw std::runtime_error("damaged catalogue");
        return mo.substr(offset, length);
    };
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::string_view german = text(originals, k);
        // In an original, \x04 ends a context and a NUL separates the singular from the plural.
        if (german.empty() || german.find('\x04') != std::string_view::npos ||
            german.find('\0') != std::string_view::npos)
            continue;
        const std::string_view translation = text(translations, k);
        catalogue.entries.push_back({german, translation});
        // For a repeated original the map keeps the first translation, while entries keeps them
        // all.
        catalogue.byGerman.emplace(german, translation);
    }
    return catalogue;
}

const Catalogue& catalogueOf(Language language) {
    static const Catalogue none;
    // Read at the first call for any language. If readMo throws, the static stays uninitialised
    // and the next call tries again.
    static const Catalogue english = [] {
        for (const EmbeddedCatalogue& embedded : embeddedCatalogues())
            if (embedded.code == languageCode(Language::English)) return readMo(embedded.mo);
        return Catalogue{};
    }();
    return language == Language::English ? english : none;
}

}  // namespace

Language language() { return chosen; }

void setLanguage(Language language) {
    chosen = language;
    catalogueOf(language);  // read now, not in the middle of a page
}

std::string_view languageCode(Language language) { return language == Language::English ? "en" : "de"; }

std::optional<Language> languageNamed(std::string_view name) {
    // "de_DE.UTF-8" is cut to "de"; a name without a separator is compared whole, so "deutsch" is
    // not recognised.
    const std::string_view code = name.substr(0, name.find_first_of("_.@-"));
    if (code == "de") return Language::German;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// The first non-empty locale variable decides whether LANGUAGE counts; its list then goes before
// the locale itself. With LANG=de_DE.UTF-8 and LANGUAGE=fr:en, "fr" is passed over and "en" gives
// English. German is the last resort.
Language languageFromEnvironment(const char* (*getenv)(const char* name)) {
    auto variable = [&](const char* name) -> std::string_view {
        const char* value = getenv(name);
        return value ? value : "";
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty()) break;
    }
    // Drops the character set, so that "C.UTF-8" counts as "C" and LANGUAGE is ignored.
    const std::string_view base = locale.substr(0, locale.find('.'));
    if (!locale.empty() && base != "C" && base != "POSIX") {
        std::string_view list = variable("LANGUAGE");
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const auto found = languageNamed(list.substr(0, colon))) return *found;
            // Without a colon this was the last name; npos + 1 would wrap to 0 and keep the same
            // list for ever.
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return languageNamed(locale).value_or(Language::German);
}

std::string_view translated(std::string_view german) {
    if (chosen == Language::German) return german;
    const auto& byGerman = catalogueOf(chosen).byGerman;
    const auto found = byGerman.find(german);
    // A missing or empty translation shows the German text.
    return found == byGerman.end() || found->second.empty() ? german : found->second;
}

// Fills %s in order and %1$s by number, so a translation may reorder values: "%2$s: %1$s" with "3"
// and "Seite" gives "Seite: 3".
std::string tr(std::string_view germanMessage, std::initializer_list<std::string_view> values) {
    const std::string_view message = translated(germanMessage);
    std::string out;
    out.reserve(message.size() + 16);
    std::size_t next = 0;  // the value an unnumbered %s takes
    for (std::size_t k = 0; k < message.size(); ++k) {
        if (message[k] != '%' || k + 1 == message.size()) {
            out += message[k];
            continue;
        }
        if (message[k + 1] == '%') {
            out += '%';
            ++k;
            continue;
        }
        // A numbered conversion advances next as well, so mixing both forms in one message shifts
        // the unnumbered ones.
        std::size_t index = next++;
        std::size_t conversion = k + 1;
        // The search may find a '$' much further on; it counts only if digits alone lie between it
        // and the '%'.
        if (const std::size_t dollar = message.find('$', conversion); dollar != std::string_view::npos) {
            std::size_t number = 0;
            const auto [end, ec] = std::from_chars(message.data() + conversion, message.data() + dollar, number);
            if (ec == std::errc{} && end == message.data() + dollar && number >= 1) {
                index = number - 1;
                conversion = dollar + 1;
            }
        }
        if (conversion < message.size() && message[conversion] == 's' && index < values.size()) {
            out += values.begin()[index];
            k = conversion;
        } else {
            // A '%' with no value or another conversion stays as text, and the characters after it
            // are copied in later rounds.
            out += message[k];
        }
    }
    return out;
}

// Empty for German, which has no catalogue.
std::span<const CatalogueEntry> catalogueEntries(Language language) { return catalogueOf(language).entries; }

}  // namespace tarnivel
