// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_script.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/run/clock.h"
#include "platform/text/cp437.h"

namespace tarnivel {

namespace {

// A wait longer than 30 days is a slip of the keyboard, not a lesson (and its ticks
// stay far inside an int).
constexpr double kLongestWaitSeconds = 30 * 24 * 60 * 60;

bool parseSeconds(std::string_view text, double& seconds) {
    if (text.empty()) return false;
    // strtod reads up to a terminator, and a view into the script has none at the end of its
    // token.
    std::string copy(text);
    char* end = nullptr;
    seconds = std::strtod(copy.c_str(), &end);
    // strtod has to use up the whole copy: "1.2.3" fails because it stops at the second point. The
    // character check then refuses forms strtod itself accepts, such as "1e3" or "+2".
    return end == copy.c_str() + copy.size() && std::isfinite(seconds) && seconds >= 0 &&
           copy.find_first_not_of("0123456789.") == std::string::npos;
}

// Splits a plain token into its characters (UTF-8 aware), each one key.
bool plainKeys(std::string_view token, std::vector<KeyScript::Step>& out, std::string& error) {
    Cp437Text codes;
    try {
        codes = toCp437(token);
    } catch (const std::invalid_argument&) {
        error = "key script: cannot type \"" + std::string(token) + "\"";
        return false;
    }
    for (char c : codes) {
        // Without the cast, codes from 128 up would be negative where char is signed and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 32) {
            error = "key script: control character in \"" + std::string(token) + "\"";
            return false;
        }
        out.push_back({KeyScript::Step::Kind::Key, Key(1, c), 0, {}});
    }
    return true;
}

}  // namespace

// Only blanks separate tokens, so "ab" gives two key steps. The first bad token ends the parse
// with no script at all, and error is written only then.
std::optional<KeyScript> KeyScript::parse(std::string_view text, std::string& error) {
    KeyScript script;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n') {
            ++pos;
            continue;
        }
        const std::size_t end = text.find_first_of(" \t\n", pos);
        const std::string_view token = text.substr(pos, end == std::string_view::npos ? text.size() - pos : end - pos);
        pos += token.size();
        if (token.front() != '<') {
            if (!plainKeys(token, script.steps_, error)) return std::nullopt;
            continue;
        }
        // Refuses a lone "<" and "<>". A "<" counts as an opening bracket only at the front of a
        // token, so "a<" is still two plain keys.
        if (token.size() < 3 || token.back() != '>') {
            error = "key script: bad token \"" + std::string(token) + "\"";
            return std::nullopt;
        }
        const std::string_view inner = token.substr(1, token.size() - 2);
        if (inner.starts_with("wait:")) {
            double seconds = 0;
            if (!parseSeconds(inner.substr(5), seconds)) {
                error = "key script: bad wait \"" + std::string(token) + "\"";
                return std::nullopt;
            }
            // Checked before the conversion, so that the tick count fits the int in Step.
            if (seconds > kLongestWaitSeconds) {
                error = "key script: wait \"" + std::string(token) + "\" is longer than 30 days (2592000 s)";
                return std::nullopt;
            }
            script.steps_.push_back({Step::Kind::Wait, {}, ticksFor(seconds), {}});
        } else if (inner.starts_with("shot:")) {
            if (inner.size() == 5) {
                error = "key script: shot without a file name \"" + std::string(token) + "\"";
                return std::nullopt;
            }
            script.steps_.push_back({Step::Kind::Shot, {}, 0, std::string(inner.substr(5))});
        } else if (auto key = keys::fromScriptName(token)) {
            // The names in the table include their brackets, so the whole token is looked up, not
            // inner.
            script.steps_.push_back({Step::Kind::Key, *key, 0, {}});
        } else {
            error = "key script: unknown key \"" + std::string(token) + "\"";
            return std::nullopt;
        }
    }
    return script;
}

// Folds a run of waits into one deadline. The first counts from the last delivery, the others from
// the deadline so far: after a delivery at tick 100, waits of 10 and 5 ticks give 110, then 115.
void KeyScript::absorbWaits() {
    while (next_ < steps_.size() && steps_[next_].kind == Step::Kind::Wait) {
        deadline_ = deadline_.value_or(lastDelivery_) + steps_[next_].ticks;
        ++next_;
    }
}

std::optional<KeyScript::Step> KeyScript::takeDue(long tick, bool waitingForLearner, bool keyIsWaiting) {
    absorbWaits();
    if (next_ >= steps_.size()) return std::nullopt;
    // Once there is a deadline, time alone decides and both flags are ignored.
    const bool due = deadline_ ? tick >= *deadline_ : waitingForLearner && !keyIsWaiting;
    if (!due) return std::nullopt;
    deadline_.reset();
    // The tick of the actual delivery, not the deadline: a step due at 115 but taken at 118 makes
    // a following wait of 10 ticks end at 128.
    lastDelivery_ = tick;
    return steps_[next_++];
}

std::optional<long> KeyScript::nextDeadline() const {
    // A deadline already set includes the whole run of waits before the next step. Otherwise the
    // loop below adds up the same sum without moving next_.
    if (deadline_) return deadline_;
    long deadline = lastDelivery_;
    bool timed = false;
    for (std::size_t i = next_; i < steps_.size() && steps_[i].kind == Step::Kind::Wait; ++i) {
        deadline += steps_[i].ticks;
        timed = true;
    }
    return timed ? std::optional<long>(deadline) : std::nullopt;
}

bool KeyScript::timedStepDue(long tick) const {
    std::size_t i = next_;
    while (i < steps_.size() && steps_[i].kind == Step::Kind::Wait) ++i;
    const auto deadline = nextDeadline();
    return i < steps_.size() && deadline && *deadline <= tick;
}

bool KeyScript::nextStepIsUntimed() const {
    // The deadline has to be checked too: absorbed waits no longer stand at next_, though the step
    // behind them is still timed.
    return !deadline_ && next_ < steps_.size() && steps_[next_].kind != Step::Kind::Wait;
}

bool KeyScript::finished(long tick) const {
    std::size_t i = next_;
    while (i < steps_.size() && steps_[i].kind == Step::Kind::Wait) ++i;
    if (i < steps_.size()) return false;
    const auto deadline = nextDeadline();
    // No step is left here, so a deadline can only come from a trailing wait.
    return !deadline || tick >= *deadline;
}

// Goes through the script from its start, whatever next_ is, so shots already taken or dropped by
// stop() are listed as well.
std::vector<std::string> KeyScript::shotFiles() const {
    std::vector<std::string> files;
    for (const Step& step : steps_) {
        if (step.kind == Step::Kind::Shot) files.push_back(step.file);
    }
    return files;
}

bool KeyScript::stepsLeft() const {
    for (std::size_t i = next_; i < steps_.size(); ++i) {
        if (steps_[i].kind != Step::Kind::Wait) return true;
    }
    return false;
}

void KeyScript::stop() {
    if (!stepsLeft()) return;  // a trailing wait brings no key and runs out
    // Jumping to the end also drops a wait behind the dropped steps. With the deadline gone too,
    // finished() is true at any tick.
    next_ = steps_.size();
    deadline_.reset();
}

}  // namespace tarnivel
