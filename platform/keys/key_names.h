// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Key names: a key is text as readKey returns it, one character for an ordinary key
// (code page 437), or the character 0 followed by the scan code for an extended key.
// Here are the named keys and the script's names of keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnivel {

using Key = std::string;

namespace keys {
// Scan codes of the extended keys (the second character of their key text).
enum ScanCode : unsigned char {
    ScanF1 = 59, ScanF10 = 68, ScanUp = 72, ScanLeft = 75, ScanRight = 77, ScanDown = 80,
    ScanF11 = 133, ScanF12 = 134,
};
inline const Key kEnter = "\r";
inline const Key kEscape = "\x1b";
inline const Key kBackspace = "\b";
inline const Key kSpace = " ";
Key extended(unsigned char scanCode);
Key function(int n);  // F1 ... F12
inline const Key kUp = extended(ScanUp);
inline const Key kDown = extended(ScanDown);
inline const Key kLeft = extended(ScanLeft);
inline const Key kRight = extended(ScanRight);

// The script's name of a key ("3", "<Enter>", "<F6>", "<Lt>") and back.
std::string scriptName(const Key& key);
std::optional<Key> fromScriptName(std::string_view name);
}  // namespace keys

}  // namespace tarnivel
