// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/cp437.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "platform/text/utf8.h"

namespace tarnivel {

namespace {

// The standard table of code page 437, including the graphic forms of codes 1-31 and 127.
constexpr std::array<char32_t, 256> kCodePage437 = {
    U' ',    U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►',    U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ',    U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0',    U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@',    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P',    U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`',    U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p',    U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç',    U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É',    U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á',    U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░',    U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└',    U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨',    U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α',    U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡',    U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Inverts kCodePage437 on the first call and keeps the map for the rest of the run. Code 0 is left
// out because its table entry is a blank, which has to lead to code 32.
const std::unordered_map<char32_t, std::uint8_t>& reverseTable() {
    static const auto table = [] {
        std::unordered_map<char32_t, std::uint8_t> t;
        // Counting down lets the lower code win should a character stand in the table twice, since
        // a later write replaces an earlier one.
        for (int code = 255; code >= 1; --code) t[kCodePage437[code]] = static_cast<std::uint8_t>(code);
        t[U' '] = 32;
        // Control characters keep their codes; the usual look-alikes share a code.
        for (char32_t c = 1; c < 32; ++c) t[c] = static_cast<std::uint8_t>(c);
        t[U'\u03B2'] = 225;  // β drawn as ß
        t[U'\u03BC'] = 230;  // μ (Greek mu) as µ
        t[U'\u2126'] = 234;  // Ω (ohm sign) as Ω
        return t;
    }();
    return table;
}

}  // namespace

// U+0000 has no map entry and is answered directly as code 0. For codes 1 to 31 two characters
// share a code: both U+000D and "♪" give 13. U+007F has no such second entry, so code 127 is
// reached only through "⌂".
std::optional<std::uint8_t> cp437Code(char32_t c) {
    if (c == 0) return std::uint8_t{0};
    const auto& table = reverseTable();
    if (auto it = table.find(c); it != table.end()) return it->second;
    return std::nullopt;
}

// Decodes and maps one character at a time. The first one without a code throws, so a caller gets
// the whole text or nothing.
Cp437Text toCp437(std::string_view utf8) {
    Cp437Text out;
    // A character takes at least one byte of UTF-8 and yields one code, so the result cannot
    // outgrow this.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = decodeUtf8(utf8, i);
        const auto code = cp437Code(c);
        if (!code) {
            // start and i enclose just the bytes decoded last, so the message quotes the failing
            // character and then the whole text.
            throw std::invalid_argument("character not in code page 437: \"" +
                                        std::string(utf8.substr(start, i - start)) + "\" in \"" +
                                        std::string(utf8) + "\"");
        }
        out += static_cast<char>(*code);
    }
    return out;
}

// Code 0 comes out as a blank, which cp437Code maps to 32, so that one code does not survive the
// way there and back.
std::string cp437Char(std::uint8_t code) {
    std::string out;
    appendUtf8(out, kCodePage437[code]);
    return out;
}

std::string cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 2);
    // Reading the codes as unsigned char keeps those above 127 from becoming negative indexes
    // where char is signed.
    for (unsigned char code : cp437) appendUtf8(out, kCodePage437[code]);
    return out;
}

}  // namespace tarnivel
