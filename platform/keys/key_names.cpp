// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_names.h"

#include <map>

#include "platform/text/cp437.h"

namespace tarnivel::keys {

// Built from a list of characters, since a plain C string would end at the leading 0.
Key extended(unsigned char scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }

Key function(int n) {
    // F1 to F10 have consecutive codes, so F3 is 59 + 3 - 1 = 61; F11 and F12 lie apart, and any
    // other number gives F12.
    if (n >= 1 && n <= 10) return extended(static_cast<unsigned char>(ScanF1 + n - 1));
    return extended(n == 11 ? ScanF11 : ScanF12);
}

namespace {
const std::map<std::string, Key>& namedKeys() {
    static const auto table = [] {
        std::map<std::string, Key> t{
            {"<Enter>", kEnter}, {"<Esc>", kEscape}, {"<Space>", kSpace}, {"<Backspace>", kBackspace},
            {"<Up>", kUp},       {"<Down>", kDown},  {"<Left>", kLeft},   {"<Right>", kRight},
            {"<Lt>", "<"},
        };
        for (int n = 1; n <= 12; ++n) t["<F" + std::to_string(n) + ">"] = function(n);
        return t;
    }();
    return table;
}
}  // namespace

// The table comes first, so Enter and Space get their names instead of the bare character. An
// extended key without a name shows its scan code, as in <scan:30>.
std::string scriptName(const Key& key) {
    for (const auto& [name, k] : namedKeys()) {
        if (k == key) return name;
    }
    if (key.size() == 1) return cp437ToUtf8(key);
    return "<scan:" + std::to_string(key.size() > 1 ? static_cast<unsigned char>(key[1]) : 0) + ">";
}

// Knows only the names in the table: a plain character or a <scan:30> gives nothing.
std::optional<Key> fromScriptName(std::string_view name) {
    if (auto it = namedKeys().find(std::string(name)); it != namedKeys().end()) return it->second;
    return std::nullopt;
}

}  // namespace tarnivel::keys
