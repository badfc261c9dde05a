// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/spoken_text.h"

#include <cstdint>
#include <string>

#include "platform/text/catalogue.h"
#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace tarnivel {

namespace {

struct Reading {
    std::uint8_t code;
    const char* spoken;
};

// The bold face's symbols (see platform/text/glyphs.h). The key-cap frame says nothing:
// what stands in it is read.
constexpr Reading kBoldSymbols[] = {
    {7, "<"},  // the Enter sign's arrow: "<─┘" below
    {13, ""},  // the maker's mark
    {18, ""},  // key-cap frame
    {21, " Pfeil nach oben "},
    {22, " Pfeil nach unten "},
    {23, " Pfeil nach rechts "},
    {24, " Pfeil nach links "},
    {197, " Zeitachse "},
};

// The small face's symbols.
constexpr Reading kSmallSymbols[] = {
    {24, " Pfeil nach oben "},
    {25, " Pfeil nach unten "},
    {26, " Pfeil nach rechts "},
    {27, " Pfeil nach links "},
    {165, " Winkel "},
};

struct Replacement {
    std::u32string_view shown;
    std::u32string_view spoken;
};

// Signs and short forms as they are said, longest first where one contains another.
constexpr Replacement kReadings[] = {
    {U"<─┘", U" Eingabetaste "},
    {U"<┘", U" Eingabetaste "},
    {U"<>=", U" ändern mit "},
    {U">>>>>", U" "},
    {U"<<<<<", U" "},
    {U">>>>", U" "},
    {U"<<<<", U" "},
    {U"∙", U" mal "},
    {U"·", U" mal "},
    {U"²", U" Quadrat "},
    {U"√", U" Wurzel aus "},
    {U"≈", U" ungefähr "},
    {U"π", U" Pi "},
    {U"phi", U"Phi"},
    {U"=", U" = "},
};

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// A unit or prefix that may follow a number: a letter, µ or Ω.
bool startsUnit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'µ' || c == U'Ω';
}

std::u32string replaceReadings(std::u32string text) {
    for (const Replacement& r : kReadings) {
        const std::u32string spoken = toUtf32(translated(toUtf8(std::u32string(r.spoken))));
        for (std::size_t at = text.find(r.shown); at != std::u32string::npos; at = text.find(r.shown, at + spoken.size())) {
            text.replace(at, r.shown.size(), spoken);
        }
    }
    return text;
}

// "1.25mA" is said "1,25 mA" in German: a decimal comma (English keeps the point), and
// the unit apart from the number. A
// number that is part of a name ("U1", "F10") keeps its letters.
std::u32string spaceNumbers(std::u32string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const bool betweenDigits = i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
        if (c == U'.' && betweenDigits && language() == Language::German) {
            out += U',';
            continue;
        }
        out += c;
        if (isDigit(c) && i + 1 < text.size() && startsUnit(text[i + 1])) {
            std::size_t start = i;
            while (start > 0 && (isDigit(text[start - 1]) || text[start - 1] == U'.')) --start;
            const bool partOfName = start > 0 && startsUnit(text[start - 1]);
            if (!partOfName) out += U' ';
        }
    }
    return out;
}

std::u32string collapseBlanks(std::u32string_view text) {
    std::u32string out;
    for (char32_t c : text) {
        const bool blank = c == U' ' || c == U'\u00A0';
        if (blank && (out.empty() || out.back() == U' ')) continue;
        out += blank ? U' ' : c;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

}  // namespace

std::string spokenGlyphs(int fontSlot, std::string_view cp437) {
    std::string out;
    for (unsigned char code : cp437) {
        const char* spoken = nullptr;
        if (fontSlot == kFontBold) {
            for (const Reading& r : kBoldSymbols) {
                if (r.code == code) spoken = r.spoken;
            }
        } else if (fontSlot == kFontSmall) {
            for (const Reading& r : kSmallSymbols) {
                if (r.code == code) spoken = r.spoken;
            }
        }
        out += spoken ? std::string(translated(spoken)) : cp437Char(code);
    }
    return out;
}

std::string spokenLine(std::string_view utf8) {
    return toUtf8(collapseBlanks(spaceNumbers(replaceReadings(toUtf32(utf8)))));
}

}  // namespace tarnivel
