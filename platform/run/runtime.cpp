// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/runtime.h"

#include <algorithm>
#include <optional>

#include "platform/backends/backend_factory.h"
#include "platform/run/clock.h"
#include "platform/run/run_end.h"
#include "platform/run/idle_turns.h"
#include "platform/keys/key_gate.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_recording.h"
#include "platform/keys/key_script.h"
#include "platform/access/page_announcer.h"
#include "platform/access/pressable_keys.h"
#include "platform/outputs/page_picture.h"
#include "platform/outputs/script_shots.h"
#include "platform/run/stop_signals.h"

namespace tarnivel::runtime {

namespace {

struct Run {
    Backend* backend = nullptr;
    KeyScript* script = nullptr;
    bool endsWithScript = true;
    std::uint64_t shownGeneration = ~std::uint64_t{0};
    KeyGate pressedKeys;
    std::uint64_t deliveries = 0;  // keys delivered so far
    bool scriptPlayed = false;  // the backend has heard that the script is over
    long lastPollTick = -1;     // the program tick of the last poll point
    int pollsAtLastTick = 0;    // poll points so far at that tick
    std::optional<Key> pointerKey;  // the key the pointer pressed last, which a held press repeats
};

Run& run() {
    static Run r;
    return r;
}

// Unit tests draw and wait without installing anything: they get a virtual clock.
Backend& fallbackBackend() {
    static const std::unique_ptr<Backend> headless = [] {
        std::string error;
        return makeBackend(kHeadlessBackend, {}, Options{}, error);
    }();
    return *headless;
}

bool isTrapped(const Key& key) {
    const int number = keyNumberOf(key);
    return number != 0 && keyTrapEnabled(number);
}

// A key would answer the wait: a plain scripted key comes here.
bool atLearnerWait(Wait wait) {
    return wait == Wait::ForNewPress || (wait == Wait::ForKey && !key_queue::hasWaitingKey());
}

void deliver(const Key& key, bool learnerWait) {
    const bool trapped = isTrapped(key);
    const bool alone = !trapped && !key_queue::hasWaitingKey();
    page_announcer::keyDelivered(currentTick());
    key_queue::deliver(key);
    ++run().deliveries;
    key_recording::delivered(key, learnerWait, programTick(), alone);
    if (trapped) key_recording::taken();  // its handler runs at this poll point
}

// Returns whether a key came.
bool takeScriptSteps(Wait wait) {
    KeyScript* script = run().script;
    if (!script) return false;
    const long tick = currentTick();
    const bool forLearner = wait != Wait::Step && wait != Wait::Tick;
    while (auto step = script->takeDue(tick, forLearner, wait == Wait::ForKey && key_queue::hasWaitingKey())) {
        if (step->kind == KeyScript::Step::Kind::Shot) {
            script_shots::write(step->file);
            continue;
        }
        deliver(step->key, atLearnerWait(wait));
        run().pressedKeys.deliveredAtPoll();
        return true;  // one key per poll point
    }
    return false;
}

// Tells the backend once that the script is over: played to its end, as a headless run
// plays it (to the next wait for the learner, or to the end of a trailing wait), or
// ended by a key the learner pressed (none of the script's keys come after it; a
// trailing wait, which brings no key, still runs out).
void noticeScriptEnd(bool learnerPressed, bool atLearnerWait) {
    Run& r = run();
    if (!r.script || r.scriptPlayed) return;
    const bool keysLeftOut = learnerPressed && r.script->stepsLeft();
    if (learnerPressed) r.script->stop();
    const bool played = r.script->finished(currentTick()) && (atLearnerWait || r.script->endsWithWait());
    if (!learnerPressed && !played) return;
    r.scriptPlayed = true;
    page_announcer::tellNow();  // the last key's change, before the learner's turn or the end
    backend().scriptPlayed(keysLeftOut);
}

void takePressedKey(Wait wait) {
    const bool learnerWait = atLearnerWait(wait);
    const KeyGate::Moment moment = wait == Wait::Tick ? KeyGate::Moment::Tick
                                   : learnerWait      ? KeyGate::Moment::LearnerWait
                                                      : KeyGate::Moment::Look;
    if (auto key = run().pressedKeys.keyForPoll(moment, isTrapped)) deliver(*key, learnerWait);
}

}  // namespace

void install(Backend* backend, KeyScript* script) {
    run().backend = backend;
    run().script = script;
    run().shownGeneration = ~std::uint64_t{0};
    run().pressedKeys = KeyGate{};
    run().pointerKey.reset();
    if (backend && backend->hasPointer()) pressable_keys::follow(true);
    resetProgramTick();
    key_recording::start({});
    forgetIdleTurns();
    script_shots::reset();
    run().scriptPlayed = false;
    run().lastPollTick = -1;
    run().pollsAtLastTick = 0;
}

Backend& backend() { return run().backend ? *run().backend : fallbackBackend(); }
void setEndsWithScript(bool ends) { run().endsWithScript = ends; }
const KeyScript* script() { return run().script; }
std::uint64_t keysDelivered() { return run().deliveries; }

double nowTicks() { return backend().nowTicks(); }

// A pointer's event as the key it presses (true), or what it shows (false): the hand
// over a pressable place. A held press repeats only a key that repeats when held.
bool keyOfPointer(InputEvent& event) {
    if (event.kind == InputEvent::Kind::Key) return true;
    const std::optional<Key> key = pressable_keys::keyAt(event.x, event.y);
    switch (event.kind) {
        case InputEvent::Kind::Hover: backend().pointerOverKey(key.has_value()); return false;
        case InputEvent::Kind::Press: run().pointerKey = key; break;
        case InputEvent::Kind::HeldPress:
            if (!key || key != run().pointerKey || !pressable_keys::repeatsWhenHeld(*key)) return false;
            break;
        default: return false;
    }
    if (!key) return false;
    event.key = *key;
    return true;
}

void pollPoint(Wait wait) {
    if (stop_signals::requested()) throw QuitRequested{};
    run().pressedKeys.beginPoll(programTick());
    if (programTick() != run().lastPollTick) {
        run().lastPollTick = programTick();
        run().pollsAtLastTick = 0;
    }
    ++run().pollsAtLastTick;
    const bool learnerWait = atLearnerWait(wait);
    if (wait == Wait::ForKey && !learnerWait) key_recording::readAtPrompt(programTick());
    const std::uint64_t deliveriesBefore = run().deliveries;
    const bool scriptedKey = takeScriptSteps(wait);
    InputEvent event;
    while (backend().takeEvent(event)) {
        if (event.kind == InputEvent::Kind::Quit) throw QuitRequested{};
        if (event.kind == InputEvent::Kind::SavePicture) {
            savePagePicture(screen(), backend());
            continue;
        }
        if (!keyOfPointer(event)) continue;
        run().pressedKeys.pressed(event.key, key_queue::waitingKeyCount());
        noticeScriptEnd(true, false);
    }
    noticeScriptEnd(false, learnerWait && run().deliveries == deliveriesBefore);
    if (!scriptedKey) takePressedKey(wait);
    if (learnerWait && run().deliveries == deliveriesBefore) key_recording::learnerWaitPassed();
    if (wait != Wait::Tick) key_recording::taken();
    if (screen().generation != run().shownGeneration) {
        backend().present(screen());
        run().shownGeneration = screen().generation;
    }
    if (key_queue::trapWaitingKeys()) key_recording::taken();  // its handler runs here
    page_announcer::atPollPoint(wait == Wait::ForKey || wait == Wait::ForNewPress, currentTick());
    key_queue::runPendingHandlers();
}

void beforeKeysChange() {
    if (auto key = run().pressedKeys.keyBeforeLook(isTrapped)) deliver(*key, false);
}

long tickOfTheShownPage() {
    // After the first poll point of a tick the page may have changed since: the next
    // tick's first poll point comes before any more drawing.
    return run().pollsAtLastTick <= 1 ? run().lastPollTick : run().lastPollTick + 1;
}

bool keysHeldBack() { return run().pressedKeys.holdsKeys(); }

void discardPressedKeys() { run().pressedKeys.discardUntrapped(isTrapped); }

bool scriptStepDue() { return run().script && run().script->timedStepDue(currentTick()); }

void sleepUntil(double tick) {
    if (run().script) {
        if (scriptStepDue()) return;
        const auto deadline = run().script->nextDeadline();
        if (deadline && *deadline > nowTicks()) tick = std::min(tick, static_cast<double>(*deadline));
    }
    backend().sleepUntil(tick);
}

void endIfScriptDone() {
    if (!run().endsWithScript) return;
    if (!run().script || run().script->finished(currentTick())) throw ScriptFinished{};
}

void idle() {
    endIfScriptDone();
    noticeScriptEnd(false, true);
    // A step for the learner comes at the next poll point (the one before may have taken
    // a key that went to a trap).
    if (run().script && run().script->nextStepIsUntimed()) return;
    sleepUntil(kNoDeadline);
}

}  // namespace tarnivel::runtime
