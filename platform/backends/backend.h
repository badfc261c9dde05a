// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The contract between the core and what reaches a person or a test. A backend
// delivers input, waits until input or a deadline, shows finished frames and plays
// tones; it knows nothing of pages.
#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "platform/keys/keyboard.h"
#include "platform/page/screen.h"

namespace tarnivel {

struct InputEvent {
    enum class Kind {
        Key,
        Quit,
        SavePicture,  // the window's picture key: the page goes to the pictures folder
        // A pointer (mouse, finger, pen) at a page pixel: the core presses the key of that
        // place (pressable_keys.h). A backend sends Press when it goes down and, while it is
        // held there, HeldPress after kPointerRepeatDelaySeconds and then every
        // kPointerRepeatIntervalSeconds, as a keyboard repeats a held key; Hover when it
        // moves, for pointerOverKey.
        Press,
        HeldPress,
        Hover,
    };
    Kind kind = Kind::Key;
    Key key;  // readKey form, for Kind::Key
    int x = 0, y = 0;  // the page pixel, for the pointer's kinds
};

inline constexpr double kPointerRepeatDelaySeconds = 0.5;
inline constexpr double kPointerRepeatIntervalSeconds = 0.1;

inline constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

// A wait on a real clock that cannot watch the stop descriptor (wakeOnStop) lasts at
// most this long before it returns to the core, so that a stop signal is seen at the
// next poll point all the same.
inline constexpr double kLongestRealTimeWaitSeconds = 0.25;
// The seconds a real-time wait that is due in `seconds` may sleep now.
constexpr double realTimeWaitSeconds(double seconds) { return std::min(seconds, kLongestRealTimeWaitSeconds); }

class Backend {
public:
    virtual ~Backend() = default;
    // Ticks since start-up on this backend's clock (fractional in real time).
    virtual double nowTicks() = 0;
    // Sleeps until the tick comes or input arrives (kNoDeadline: until input). On a real
    // clock a stop signal ends it: by the descriptor of wakeOnStop, or, where the wait
    // cannot watch it, by returning after realTimeWaitSeconds at the latest.
    virtual void sleepUntil(double tick) = 0;
    // A descriptor that becomes readable when a stop signal comes, for a wait that polls
    // descriptors to watch too (given once, before the first wait).
    virtual void wakeOnStop(int /*descriptor*/) {}
    // The next input that arrived, if any.
    virtual bool takeEvent(InputEvent& event) = 0;
    // The page changed: show it (at most once per display refresh, never blocking long).
    virtual void present(const Screen& page) = 0;
    // Queues a square-wave tone; returns at once.
    virtual void playTone(int frequencyHz, int ticks) = 0;
    // The run ends; with letTonesSound, after the queued tones have sounded.
    virtual void finish(bool letTonesSound) = 0;
    // Names the page the learner is on where the backend can show it (a window's title).
    virtual void setTitle(const std::string&) {}
    // A backend with a pointer sends its events; the core then follows the page's texts
    // to find the keys they press.
    virtual bool hasPointer() const { return false; }
    // The pointer is over a place that presses a key (a hand), or not (the arrow).
    virtual void pointerOverKey(bool) {}
    // A virtual clock reaches any later tick at once; a real one sleeps until it comes.
    virtual bool clockIsVirtual() const { return false; }
    // The key script has played to its end, or the learner's key ended it (keysLeftOut:
    // some of its keys never came): a backend that played it at once on a virtual clock
    // goes on in real time from here.
    virtual void scriptPlayed(bool /*keysLeftOut*/) {}
};

}  // namespace tarnivel
