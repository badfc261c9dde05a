/*
 * Records the keys of a run as script text that replays them. A delivered key becomes a line, its
 * token with a wait before it unless it came at a learner's wait, and stays in a queue until
 * taken() passes it to the sink and to the text kept since the last mark. All functions work on
 * one shared Recording, which start() replaces whole, so it has to come before the keys of a new
 * run.
 */
#include "platform/key_recording.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/clock.h"
#include "platform/key_script.h"

namespace tarnivel::key_recording {

namespace {

constexpr int kMostWaitDecimals = 4;  // 0.0001 s is far below half a tick

struct Recording {
    LineSink sink;
    long lastKeyTick = 0;
    struct Untaken {
        std::string line;
        std::string inexactNote;  // empty when the line names the key exactly
    };
    std::deque<Untaken> untaken;  // keys delivered but not yet taken
    std::vector<std::string> inexact;
    bool writeFailed = false;
    std::string markPath;
    std::string sinceMark;
};

Recording& recording() {
    static Recording r;
    return r;
}

// Parses the token back and accepts it only if it gives this one key and nothing after it, so
// whatever the script parser would read differently is refused.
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
        // The lower code is tried first, so it wins when two codes are equally near.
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

void append(const std::string& line) {
    Recording& r = recording();
    r.sinceMark += (r.sinceMark.empty() ? "" : " ") + line;
    // After one failed write the sink is not called again, while the text since the mark still
    // grows.
    if (r.sink && !r.writeFailed && !r.sink(line)) r.writeFailed = true;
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
    // Uses the fewest decimals that ticksFor turns back into the same number of ticks, so 0 ticks
    // gives <wait:0>; at the limit the text is taken as it is.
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

void delivered(const Key& key, bool atLearnerWait, long tick) {
    Recording& r = recording();
    bool exact = true;
    const std::string token = tokenFor(key, exact);
    const std::string line = atLearnerWait ? token : waitToken(tick - r.lastKeyTick) + " " + token;
    // Moves on for keys at a learner's wait too, so the next wait counts from the key just before
    // it.
    r.lastKeyTick = tick;
    r.untaken.push_back({line, exact ? "" : keys::scriptName(key) + " as " + token});
}

void taken() {
    Recording& r = recording();
    while (!r.untaken.empty()) {
        append(r.untaken.front().line);
        // An inexact key is listed only once it is taken, together with its line.
        if (!r.untaken.front().inexactNote.empty()) r.inexact.push_back(r.untaken.front().inexactNote);
        r.untaken.pop_front();
    }
}

const std::vector<std::string>& inexactKeys() { return recording().inexact; }
bool writeFailed() { return recording().writeFailed; }

void mark(const std::string& pathToHere) {
    recording().markPath = pathToHere;
    recording().sinceMark.clear();
}

std::string scriptSinceMark() {
    const Recording& r = recording();
    // The path given at the mark stands for everything before it, so only the later lines are
    // added.
    if (r.markPath.empty()) return r.sinceMark;
    return r.sinceMark.empty() ? r.markPath : r.markPath + " " + r.sinceMark;
}

}  // namespace tarnivel::key_recording
