// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the one codec of the program: source texts, typed characters, traces and
// what a screen reader hears are all read and written here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnivel {

// What decodeUtf8 gives for bytes that are no UTF-8 character.
constexpr char32_t kNotUtf8 = U'\uFFFD';
// Decodes one UTF-8 character at text[i], advancing i past it; bytes that are no
// character in its shortest form (overlong, surrogate halves, cut short) give kNotUtf8
// and advance one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& i);
// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t c);

// Whole texts: UTF-8 to characters and back.
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);

}  // namespace tarnivel
