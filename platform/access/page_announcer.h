// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as the learner goes: whenever the program waits for the
// learner and the page's text has changed, the page as text and, in words, what
// changed (the values whose text changed, or the new page's title); during an
// animation only its start and its end.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/access/page_text.h"

namespace tarnivel::page_announcer {

// The page, its label (the page's name and what its drawing shows) and the words for
// what changed (empty: nothing to say).
using Listener = std::function<void(const PageText& page, const std::string& label, const std::string& announcement)>;

// Starts telling the listener (follows the drawn texts meanwhile); an empty one stops.
void listen(Listener listener);

// Called at every poll point, with whether the program waits for the learner there.
// A key's change is told after a short quiet without keys (counted in program ticks),
// so a held key is told once, where it stops.
void atPollPoint(bool learnerWait, long tick);
// Called as each of the learner's keys is delivered.
void keyDelivered(long tick);
// The tick at which the page waiting for its quiet is due to be told (-1: none), and
// the call a backend that sleeps through the wait makes then.
long quietEnds();
void quietPassed(long tick);
// Tells what is still to be told at once: the key script is played out.
void tellNow();

// The browser shows the frame of a key before the page's text is built, so that the
// text costs the key press nothing: with whenAsked its backend calls tellPending() once
// the frame is out; otherwise the listener is told at the poll point.
void tellWhenAsked(bool whenAsked);
bool pending();
void tellPending();

// The program ends: the listener is told so, with a page that says it.
void tellEnd();

// What the drawing of the page carries ("Zeiger und Sinuskurven"); empty where the
// page's drawing carries no values of its own.
void setDrawing(std::string_view drawing);

// The words for the change from one page text to the next.
std::string describeChange(const PageText& before, const PageText& after);

// The canvas's label: the page's title and, for a drawing that carries the lesson, one
// sentence with the values the page shows.
std::string labelFor(const PageText& page, std::string_view drawing);

}  // namespace tarnivel::page_announcer
