// SPDX-License-Identifier: GPL-3.0-or-later
// Keys: the queue of waiting keys, key traps and the calls that wait for the learner.
//
// A key is text as readKey returns it: one character for an ordinary key (code page
// 437), or the character 0 followed by the scan code for an extended key.
#pragma once

#include <functional>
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

// Key numbers of the traps.
enum KeyNumber : int {
    KeyF1 = 1, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10,
    KeyCursorUp = 11, KeyCursorLeft = 12, KeyCursorRight = 13, KeyCursorDown = 14,
    KeyF11 = 30, KeyF12 = 31,
};
// The key number of a key, or 0 if it has none.
int keyNumberOf(const Key& key);

// One-off checks: they take only what is already there.
Key readKey();     // "" if no key is waiting
bool keyWaiting();
void discardWaitingKeys();

// Waits for the learner (the window sleeps, a script delivers its next key here):
// readKey at the start of a prompt cycle that goes on until a key comes.
Key promptReadKey();
// Sleeps until a key comes and returns it (a readKey loop that polls until a key comes).
Key awaitKey();
// Sleeps until a key is waiting; the key stays waiting.
void awaitKeyWaiting();
// Waits for a press made after the call begins (a key already waiting does not count);
// the key stays waiting, a trapped key ends the wait too and its handler runs.
void waitForKey();

// Traps: a press of a trapped key never reaches readKey; its handler runs once per press
// at the next poll point.
void setKeyHandler(int keyNumber, std::function<void()> handler);
void enableKeyTrap(int keyNumber);
void disableKeyTrap(int keyNumber);  // also forgets a pending press
bool keyTrapEnabled(int keyNumber);

}  // namespace tarnivel
