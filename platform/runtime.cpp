/*
 * Carries keys from a key script and a backend to the key queue, and the program's screen to the
 * backend, all through one process-wide state. Without an installed backend, a headless one stands
 * in. Each pollPoint() takes script steps first, then backend events, presents the screen if its
 * generation changed, and runs key handlers last. Between poll points idle() waits through
 * sleepUntil(), which a timed script step can cut short, while passIdleTurns() jumps over repeated
 * prompt turns on a virtual clock. A closed window and a used-up script leave as exceptions.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <iostream>

#include "platform/backends/headless/headless_backend.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/key_queue.h"
#include "platform/key_script.h"
#include "platform/png_writer.h"
#include "platform/trace.h"

namespace tarnivel::runtime {

namespace {

// The last turn of a prompt cycle that no key interrupted.
struct IdleTurn {
    long tick = -1;  // -1: none yet
    std::uint64_t deliveries = 0;
    Screen page;
};

struct Run {
    Backend* backend = nullptr;
    KeyScript* script = nullptr;
    bool endsWithScript = true;
    // All ones stands for no frame shown yet: a screen with any other generation is presented at
    // the first poll point.
    std::uint64_t shownGeneration = ~std::uint64_t{0};
    std::uint64_t deliveries = 0;  // keys delivered so far
    bool shotFailed = false;
    IdleTurn idleTurn;
};

Run& run() {
    static Run r;
    return r;
}

// Unit tests draw and wait without installing anything: they get a virtual clock.
Backend& fallbackBackend() {
    static HeadlessBackend headless;
    return headless;
}

void takeScriptSteps(Wait wait) {
    KeyScript* script = run().script;
    if (!script) return;
    const long tick = currentTick();
    const bool forLearner = wait != Wait::Step;
    while (auto step = script->takeDue(tick, forLearner, wait == Wait::ForKey && key_queue::hasWaitingKey())) {
        if (step->kind == KeyScript::Step::Kind::Shot) {
            // A shot is written from screen() itself, so it does not depend on present(). A
            // failure is reported and remembered, and the run goes on.
            if (const std::string error = writePng(step->file, screen()); !error.empty()) {
                std::cerr << "tarnivel: " << error << '\n';
                run().shotFailed = true;
            }
            continue;
        }
        key_queue::deliver(step->key);
        ++run().deliveries;
        break;  // one key per poll point
    }
}

}  // namespace

void install(Backend* backend, KeyScript* script) {
    run().backend = backend;
    run().script = script;
    run().shownGeneration = ~std::uint64_t{0};
    run().idleTurn.tick = -1;
    run().shotFailed = false;
}

Backend& backend() { return run().backend ? *run().backend : fallbackBackend(); }
bool shotFailed() { return run().shotFailed; }
void setEndsWithScript(bool ends) { run().endsWithScript = ends; }

double nowTicks() { return backend().nowTicks(); }

void pollPoint(Wait wait) {
    takeScriptSteps(wait);
    InputEvent event;
    while (backend().takeEvent(event)) {
        // A quit leaves at once: later events stay in the backend, and neither the frame nor the
        // handlers below are reached.
        if (event.kind == InputEvent::Kind::Quit) throw QuitRequested{};
        key_queue::deliver(event.key);
        ++run().deliveries;
    }
    if (screen().generation != run().shownGeneration) {
        backend().present(screen());
        run().shownGeneration = screen().generation;
    }
    // Handlers run after the frame is shown, so what they draw appears at the next poll point.
    key_queue::runPendingHandlers();
}

bool scriptStepDue() { return run().script && run().script->timedStepDue(currentTick()); }

void sleepUntil(double tick) {
    if (run().script) {
        if (scriptStepDue()) return;
        const auto deadline = run().script->nextDeadline();
        if (deadline && *deadline > nowTicks()) tick = std::min(tick, static_cast<double>(*deadline));
    }
    backend().sleepUntil(tick);
}

namespace {
// The generation is left out: a turn that draws the same picture again still counts as unchanged.
bool samePicture(const Screen& a, const Screen& b) {
    return a.pixels == b.pixels && a.backgroundColour == b.backgroundColour;
}
}  // namespace

void passIdleTurns() {
    IdleTurn& last = run().idleTurn;
    const KeyScript* script = run().script;
    const auto deadline = script ? script->nextDeadline() : std::nullopt;
    if (!backend().clockIsVirtual() || trace::enabled() || !deadline || script->nextStepIsUntimed()) {
        last.tick = -1;
        return;
    }
    long now = currentTick();
    // With the last turn at tick 100, now 120 and a step due at 205, a turn takes 20 ticks; 85 /
    // 20 - 1 = 3 turns are skipped, to tick 180. The next turn ends at 200, as it would have
    // without the jump.
    const long turnTicks = now - last.tick;
    if (last.tick >= 0 && turnTicks > 0 && last.deliveries == run().deliveries && samePicture(last.page, screen())) {
        // Leave at least one whole turn before the step, so that it comes in the same phase.
        const long skippedTurns = (*deadline - now) / turnTicks - 1;
        if (skippedTurns > 0) {
            now += skippedTurns * turnTicks;
            backend().sleepUntil(static_cast<double>(now));
        }
    } else {
        last.page = screen();
        last.deliveries = run().deliveries;
    }
    last.tick = now;
}

void endIfScriptDone() {
    if (!run().endsWithScript) return;
    if (!run().script || run().script->finished(currentTick())) throw ScriptFinished{};
}

void idle() {
    endIfScriptDone();
    // A step for the learner comes at the next poll point (the one before may have taken
    // a key that went to a trap).
    if (run().script && run().script->nextStepIsUntimed()) return;
    sleepUntil(kNoDeadline);
}

}  // namespace tarnivel::runtime
