// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions that the page's JavaScript (web_library.js) gives the backend: the
// canvas, the key queue, the wait that yields the tab to the browser, and Web Audio.
#pragma once

#include <cstdint>

extern "C" {

// Takes the canvas and starts listening for keys and touches.
void tarnivel_web_open();
// Yields the tab to the browser until the milliseconds have passed or a key comes
// (Infinity: until a key comes). The program's stack is unwound and rewound meanwhile.
void tarnivel_web_wait(double milliseconds);
// Copies the oldest queued key's script name ("3", "ä", "<F5>") or pointer event
// ("<press:X,Y>", "<held:X,Y>", "<hover:X,Y>" at a page pixel) into the buffer as UTF-8
// and returns its length; 0 when no key is queued.
int tarnivel_web_take_key(char* buffer, int size);
// The pointer is over a place of the page that presses a key (a hand cursor), or not.
void tarnivel_web_pointer_over_key(int over);
// Puts rows top..bottom of the 640 x 480 RGBA picture onto the canvas.
void tarnivel_web_show(const std::uint32_t* rgba, int top, int bottom);
// Queues a square-wave tone behind the ones still sounding.
void tarnivel_web_tone(int frequencyHz, double seconds);
// The tab's title: the program and the page the learner is on.
void tarnivel_web_title(const char* text);
// The keys a touch screen offers now: script names, blank-separated, the page's own and
// the others.
void tarnivel_web_page_keys(const char* pageKeys, const char* otherKeys);
// One line under the canvas for the learner (or the teacher who made the link).
void tarnivel_web_note(const char* text);
// The page as text changed: JSON of the page's text, the canvas's label and what
// changed, for the page's screen-reader parts (web/text_view.js).
void tarnivel_web_page_text(const char* json);
// A link's keys have played (or the learner's key ended them): the program goes on in
// real time.
void tarnivel_web_played();
// The program has ended with that status.
void tarnivel_web_ended(int status);
}
