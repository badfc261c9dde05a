// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_recording.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>

#include "platform/run/clock.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_script.h"
#include "platform/run/runtime.h"

namespace tarnivel::key_recording {

namespace {

constexpr int kMostWaitDecimals = 4;  // 0.0001 s is far below half a tick

struct Recording {
    LineSink sink;
    long lastKeyTick = 0;
    struct Untaken {
        std::string line;
        std::string inexactNote;  // empty when the line names the key exactly
        std::string token;
        long tick = 0;
        bool timed = false;  // the line starts with a wait
        bool plainIfReadAtPrompt = false;  // typed ahead of a wait for the learner that reads it
    };
    std::deque<Untaken> untaken;  // keys delivered but not yet taken
    std::vector<std::string> inexact;
    bool writeFailed = false;
    long lastTakenAt = 0;  // the program tick at which the last key was taken
    bool learnerWaitSinceKey = false;  // the program waited for the learner since the last key
    // The program tick of the last such wait that found keys waiting (a trap may have
    // taken one there), if there was one since the last key.
    std::optional<long> passedWaitWithKeysTick;
    // The mark: its path, when it was set, and how long after the last key of its path
    // was taken (or, for an empty path, after the start) it comes in a replay.
    std::string markPath;
    long markTick = 0;
    long markLeadTicks = 0;
    std::optional<long> firstMarkTick;
    std::string sinceMark;
    // A mark that a key typed ahead of the return kept from moving: it moves after all
    // when that key is read at the first prompt there, as a plain key is in a replay.
    struct HeldMark {
        std::string path;
        long tick = 0;
        long leadTicks = 0;
    };
    std::optional<HeldMark> heldMark;
};

Recording& recording() {
    static Recording r;
    return r;
}

bool namesExactly(const std::string& token, const Key& key) {
    std::string error;
    auto script = KeyScript::parse(token, error);
    if (!script) return false;
    const auto step = script->takeDue(0, true, false);
    return step && step->kind == KeyScript::Step::Kind::Key && step->key == key && !script->takeDue(0, true, false);
}

// The key of the same kind (character or extended) whose code is nearest and that the
// script can name.
std::string nearestToken(const Key& key) {
    const bool extended = key.size() == 2 && key[0] == '\0';
    const int code = static_cast<unsigned char>(key.back());
    for (int distance = 1; distance < 256; ++distance) {
        for (const int candidate : {code - distance, code + distance}) {
            if (candidate < 0 || candidate > 255) continue;
            const Key near = extended ? keys::extended(static_cast<unsigned char>(candidate))
                                      : Key(1, static_cast<char>(candidate));
            const std::string token = keys::scriptName(near);
            if (namesExactly(token, near)) return token;
        }
    }
    return "<Space>";
}

// The line of a key in the script since the mark: a timed first key comes as long
// after the mark as it came, counted from the last key of the mark's path.
std::string lineSinceMark(const Recording::Untaken& key) {
    const Recording& r = recording();
    if (!key.timed || !r.sinceMark.empty()) return key.line;
    return waitToken(std::max(0L, r.markLeadTicks + key.tick - r.markTick)) + " " + key.token;
}

void appendSinceMark(const std::string& line) {
    Recording& r = recording();
    r.sinceMark += (r.sinceMark.empty() ? "" : " ") + line;
}

void append(const Recording::Untaken& key) {
    Recording& r = recording();
    appendSinceMark(lineSinceMark(key));
    if (r.sink && !r.writeFailed && !r.sink(key.line)) r.writeFailed = true;
}

}  // namespace

std::string tokenFor(const Key& key, bool& exact) {
    std::string token = keys::scriptName(key);
    exact = !key.empty() && namesExactly(token, key);
    return exact ? token : nearestToken(key);
}

std::string waitToken(long ticks) {
    const double seconds = static_cast<double>(ticks) / kTicksPerSecond;
    char text[32];
    for (int decimals = 0;; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, seconds);
        if (decimals == kMostWaitDecimals || ticksFor(std::strtod(text, nullptr)) == ticks) break;
    }
    return std::string("<wait:") + text + ">";
}

void start(LineSink sink) {
    recording() = Recording{};
    recording().sink = std::move(sink);
}

void delivered(const Key& key, bool atLearnerWait, long tick, bool aloneInTheBuffer) {
    Recording& r = recording();
    bool exact = true;
    const std::string token = tokenFor(key, exact);
    // A plain key comes at the first wait for the learner after the key before. One that
    // came after such a wait had passed in the same program tick with keys waiting (a
    // trap may have taken one there) comes a tick later in a replay, which lets that wait
    // pass as well: the replay sleeps through it as this run did.
    const bool afterAPassedWait = atLearnerWait && r.passedWaitWithKeysTick == tick;
    const bool plain = atLearnerWait && !afterAPassedWait;
    const long waited = tick - r.lastKeyTick + (afterAPassedWait ? 1 : 0);
    const std::string line = plain ? token : waitToken(waited) + " " + token;
    r.lastKeyTick = tick;
    const bool typedAhead = !atLearnerWait && aloneInTheBuffer && !r.learnerWaitSinceKey;
    r.untaken.push_back({line, exact ? "" : keys::scriptName(key) + " as " + token, token, tick + (afterAPassedWait ? 1 : 0), !plain,
                         typedAhead});
    r.learnerWaitSinceKey = false;
    r.passedWaitWithKeysTick.reset();
}

void learnerWaitPassed() {
    Recording& r = recording();
    r.learnerWaitSinceKey = true;
    if (key_queue::hasWaitingKey()) r.passedWaitWithKeysTick = programTick();
}

// The mark moves to where the program came: the path that led there, how long after the
// keys taken last (or the start) it came, and nothing since.
void moveMark(const std::string& path, long tick, long leadTicks) {
    Recording& r = recording();
    r.markLeadTicks = leadTicks;
    r.markPath = path;
    r.markTick = tick;
    r.sinceMark.clear();
    r.heldMark.reset();
}

void readAtPrompt(long tick) {
    Recording& r = recording();
    if (r.untaken.size() != 1 || !r.untaken.front().plainIfReadAtPrompt) return;
    if (r.heldMark) moveMark(r.heldMark->path, r.heldMark->tick, r.heldMark->leadTicks);
    // A plain key comes at this wait in a replay, as the first wait for the learner
    // since the key before; nothing looked at the keys since it came.
    Recording::Untaken& key = r.untaken.front();
    key.line = key.token;
    key.timed = false;
    key.tick = tick;
    r.lastKeyTick = tick;
}

void taken() {
    Recording& r = recording();
    if (!r.untaken.empty()) r.lastTakenAt = programTick();
    if (!r.untaken.empty()) r.heldMark.reset();
    while (!r.untaken.empty()) {
        append(r.untaken.front());
        if (!r.untaken.front().inexactNote.empty()) r.inexact.push_back(r.untaken.front().inexactNote);
        r.untaken.pop_front();
    }
}

std::string scriptIntoWhatRuns() {
    const Recording& r = recording();
    std::string script = scriptSinceMark();
    const long shownTick = runtime::tickOfTheShownPage();
    if (!r.sinceMark.empty() && !r.learnerWaitSinceKey && r.untaken.empty() && shownTick > r.lastKeyTick) {
        script += ' ';
        script += waitToken(shownTick - r.lastKeyTick);
    }
    return script;
}

const std::vector<std::string>& inexactKeys() { return recording().inexact; }
bool writeFailed() { return recording().writeFailed; }

void mark(const std::string& pathToHere) {
    Recording& r = recording();
    // A key typed ahead of the return came before it and is taken after: the script from
    // the mark before still leads here exactly, so that mark stays (unless the key is
    // read at the first prompt here, see readAtPrompt).
    const long tick = programTick();
    if (!r.firstMarkTick) r.firstMarkTick = tick;
    long leadTicks = r.markLeadTicks;
    if (pathToHere.empty()) {
        leadTicks = *r.firstMarkTick;
    } else if (pathToHere != r.markPath) {
        leadTicks = tick - r.lastTakenAt;
    }
    if (!r.untaken.empty() || key_queue::hasWaitingKey() || runtime::keysHeldBack()) {
        r.heldMark = Recording::HeldMark{pathToHere, tick, leadTicks};
        return;
    }
    moveMark(pathToHere, tick, leadTicks);
}

std::string scriptSinceMark() {
    const Recording& r = recording();
    if (r.markPath.empty()) return r.sinceMark;
    return r.sinceMark.empty() ? r.markPath : r.markPath + " " + r.sinceMark;
}

}  // namespace tarnivel::key_recording
