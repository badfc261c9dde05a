// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted key presses: "3 a <Up> <wait:2.5> <Right> <shot:page.png>".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys/keyboard.h"

namespace tarnivel {

class KeyScript {
public:
    struct Step {
        enum class Kind { Key, Wait, Shot };
        Kind kind = Kind::Key;
        Key key;            // Kind::Key
        int ticks = 0;      // Kind::Wait
        std::string file;   // Kind::Shot
    };

    // Parses a script; a malformed token gives a one-line message naming it.
    static std::optional<KeyScript> parse(std::string_view text, std::string& error);
    KeyScript() = default;

    // The next key or shot that is due at this poll point, if any. A step after a wait
    // is due once its time has come, whatever the program does; any other step only
    // when the program waits for the learner (and, for a plain wait for a key, no key
    // is waiting yet).
    std::optional<Step> takeDue(long tick, bool waitingForLearner, bool keyIsWaiting);
    // The tick at which a timed step falls due, or none.
    std::optional<long> nextDeadline() const;
    // A key or shot behind a wait has come due (a trailing wait has no step to bring).
    bool timedStepDue(long tick) const;
    // The next step waits only for the learner (no wait stands before it).
    bool nextStepIsUntimed() const;
    // Everything has been delivered (and a trailing wait has run out).
    bool finished(long tick) const;
    // The script ends with a wait: it leads into the middle of what the program does.
    bool endsWithWait() const { return !steps_.empty() && steps_.back().kind == Step::Kind::Wait; }
    // Keys or shots are still to come (a trailing wait alone brings none).
    bool stepsLeft() const;
    // The learner takes over: the keys and shots not yet come are dropped (with the
    // waits before them; a trailing wait alone stays).
    void stop();
    // The files the script's shots write, in order.
    std::vector<std::string> shotFiles() const;

private:
    void absorbWaits();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    long lastDelivery_ = 0;
    std::optional<long> deadline_;
};

}  // namespace tarnivel
