// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 437: the character set of every text on the page. Source texts are UTF-8
// and are mapped to code page 437 here, and only here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivel {

// Bytes of code page 437 text (one byte a character).
using Cp437Text = std::string;

// Maps UTF-8 text to code page 437. A character the code page lacks is a programming
// error in a page's text and throws std::invalid_argument naming it.
Cp437Text toCp437(std::string_view utf8);

// One Unicode character to its code, if the code page has it (typed keys use this).
std::optional<std::uint8_t> cp437Code(char32_t c);

// Each code written as its character in the standard table of code page 437
// (code 13 is "♪", code 24 "↑"), for traces.
std::string cp437ToUtf8(std::string_view cp437);

// The UTF-8 form of one code, as the standard table shows it.
std::string cp437Char(std::uint8_t code);

}  // namespace tarnivel
