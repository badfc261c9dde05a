// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/page_announcer.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/page/screen.h"
#include "platform/text/catalogue.h"

namespace tarnivel::page_announcer {

namespace {

// An animation is a stretch this long in which the page changes and the program does
// not wait for the learner; a prompt's blinking waits for the learner every 0.4 s.
constexpr long kAnimationTicks = 18;
// A key's change is told once no key has come for this long while the program waits
// for the learner: a held key's repeats are told once, as the value where they stop.
// A blink changes the page but brings no key, so it does not put the telling off.
constexpr long kQuietTicks = 4;
constexpr std::size_t kMostNewTexts = 3;     // new texts named when no value changed
constexpr std::size_t kMostLabelValues = 8;  // values in the canvas's label
std::string animationStarts() { return std::string(translated("Animation läuft.")); }
std::string animationEnds() { return std::string(translated("Animation beendet.")); }
constexpr char kUnnamedPage[] = "Tarnivel";
constexpr char kProgramEnded[] = "Das Programm ist beendet.";

struct Announcer {
    Listener listener;
    bool whenAsked = false;               // told by tellPending(), not at the poll point
    std::string drawing;
    PageText told;                        // the page as last told
    std::uint64_t builtGeneration = ~0ull;  // the page picture the text was last built from
    long lastLearnerWait = 0;
    std::uint64_t generationAtLearnerWait = 0;
    bool animating = false;
    bool lastPollAtLearnerWait = false;
    long lastKeyTick = -kQuietTicks;  // when the learner's last key came
    // What is still to be told.
    bool settled = false;           // the program waits for the learner on a changed page
    bool animationStarted = false;
    bool animationEnded = false;
};

Announcer& announcer() {
    static Announcer a;
    return a;
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
}

void tell(const PageText& page, const std::string& announcement) {
    Announcer& a = announcer();
    a.listener(page, labelFor(page, a.drawing), announcement);
}

}  // namespace

void listen(Listener listener) {
    Announcer& a = announcer();
    a = Announcer{};
    a.listener = std::move(listener);
    page_text::follow(static_cast<bool>(a.listener));
}

void setDrawing(std::string_view drawing) { announcer().drawing = translated(drawing); }

void tellWhenAsked(bool whenAsked) { announcer().whenAsked = whenAsked; }

void atPollPoint(bool learnerWait, long tick) {
    Announcer& a = announcer();
    if (!a.listener) return;
    const std::uint64_t generation = screen().generation;
    // A wait for the learner lasts until the next poll point, however long the clock
    // ran on meanwhile: a blink after a long wait is no animation.
    if (!learnerWait && a.lastPollAtLearnerWait) a.lastLearnerWait = tick;
    a.lastPollAtLearnerWait = learnerWait;
    if (!learnerWait) {
        if (!a.animating && generation != a.generationAtLearnerWait && tick - a.lastLearnerWait > kAnimationTicks) {
            a.animating = true;
            a.animationStarted = true;
        }
    } else {
        a.lastLearnerWait = tick;
        a.generationAtLearnerWait = generation;
        if (a.animating) a.animationEnded = true;
        a.animating = false;
        if ((generation != a.builtGeneration && tick - a.lastKeyTick >= kQuietTicks) || a.animationEnded) a.settled = true;
    }
    if (!a.whenAsked) tellPending();
}

void keyDelivered(long tick) {
    Announcer& a = announcer();
    if (!a.listener) return;
    // The page the key before made has had its quiet: it is told before this key acts.
    if (screen().generation != a.builtGeneration && tick - a.lastKeyTick >= kQuietTicks) a.settled = true;
    a.lastKeyTick = tick;
    if (a.settled) tellPending();
}

long quietEnds() {
    const Announcer& a = announcer();
    const bool awaiting = a.listener && !a.settled && screen().generation != a.builtGeneration;
    return awaiting ? a.lastKeyTick + kQuietTicks : -1;
}

void quietPassed(long tick) {
    Announcer& a = announcer();
    if (quietEnds() >= 0 && tick >= quietEnds()) a.settled = true;
}

void tellNow() {
    Announcer& a = announcer();
    if (!a.listener) return;
    if (screen().generation != a.builtGeneration) a.settled = true;
    tellPending();
}

bool pending() {
    const Announcer& a = announcer();
    return a.listener && (a.settled || a.animationStarted);
}

void tellPending() {
    Announcer& a = announcer();
    if (!a.listener) return;
    if (a.settled) {
        a.settled = false;
        a.builtGeneration = screen().generation;
        PageText now = page_text::current();
        if (now != a.told || a.animationEnded) {
            std::string change = describeChange(a.told, now);
            if (a.animationEnded) change = change.empty() ? animationEnds() : animationEnds() + " " + change;
            a.told = std::move(now);
            tell(a.told, change);
        }
        a.animationEnded = false;
    }
    if (a.animationStarted) {
        a.animationStarted = false;
        // A page that opens with its animation is named first.
        a.builtGeneration = screen().generation;
        PageText now = page_text::current();
        const bool newPage = now.heading != a.told.heading && !now.heading.empty();
        if (newPage) a.told = std::move(now);
        tell(a.told, newPage ? a.told.heading + ". " + animationStarts() : animationStarts());
    }
}

void tellEnd() {
    Announcer& a = announcer();
    if (!a.listener) return;
    a.told = PageText{};
    a.told.heading = kProgramEnded;
    a.told.paragraphs = {kProgramEnded};
    a.drawing.clear();
    tell(a.told, kProgramEnded);
}

namespace {
std::string_view nameOf(const ShownValue& value) {
    if (!value.name.empty()) return value.name;
    return std::string_view(value.text).substr(0, value.text.find(" = "));
}

// Values in a row, each group named before its first: "Schaltung 1: U gleich 101 Volt,
// I gleich 60,8 Milliampere".
std::string valuesSaid(const std::vector<const ShownValue*>& values) {
    std::string out;
    const std::string* group = nullptr;
    for (const ShownValue* v : values) {
        const bool newGroup = !v->group.empty() && (!group || *group != v->group);
        if (!out.empty()) out += newGroup ? ". " : ", ";
        if (newGroup) out += v->group + ": ";
        out += v->text;
        group = &v->group;
    }
    return out;
}

std::string joinedSentences(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += out.back() == '.' || out.back() == '?' || out.back() == ':' ? " " : ". ";
        out += p;
    }
    return out;
}

// Each value with the place of its name among the values of that name: values are
// known by both, since where a value's text begins moves with its width.
std::map<std::pair<std::string_view, int>, const ShownValue*> byNameAndPlace(const std::vector<ShownValue>& values) {
    std::map<std::pair<std::string_view, int>, const ShownValue*> known;
    std::map<std::string_view, int> seen;
    for (const ShownValue& v : values) known[{nameOf(v), seen[nameOf(v)]++}] = &v;
    return known;
}
}  // namespace

std::string describeChange(const PageText& before, const PageText& after) {
    const bool newPage = after.heading != before.heading && !after.heading.empty();
    std::vector<std::string> said;
    if (newPage) said.push_back(after.heading);
    if (after.choices != before.choices || (newPage && !after.choices.empty())) said.push_back(joinedSentences(after.choices));
    if (after.prompt != before.prompt || (newPage && !after.prompt.empty())) said.push_back(after.prompt);
    if (newPage) return joinedSentences(said);
    std::vector<const ShownValue*> changedValues;
    std::vector<std::string> changed;
    const auto was = byNameAndPlace(before.values);
    std::map<std::string_view, int> seen;
    for (const ShownValue& value : after.values) {
        const auto found = was.find({nameOf(value), seen[nameOf(value)]++});
        if (found != was.end() && found->second->text == value.text) continue;
        if (std::find(changed.begin(), changed.end(), value.group + '\t' + value.text) != changed.end()) continue;
        changed.push_back(value.group + '\t' + value.text);
        changedValues.push_back(&value);
    }
    if (!changedValues.empty()) said.push_back(valuesSaid(changedValues));
    if (!said.empty()) return joinedSentences(said);
    std::vector<std::string> added;
    for (const std::string& p : after.paragraphs) {
        const bool shownBefore = std::find(before.paragraphs.begin(), before.paragraphs.end(), p) != before.paragraphs.end();
        if (!shownBefore && added.size() < kMostNewTexts) added.push_back(p);
    }
    return joined(added, ". ");
}

std::string labelFor(const PageText& page, std::string_view drawing) {
    std::string label = page.heading.empty() ? kUnnamedPage : page.heading;
    if (drawing.empty() || page.values.empty()) return label;
    std::vector<const ShownValue*> values;
    for (const ShownValue& v : page.values) {
        if (values.size() < kMostLabelValues || !v.name.empty()) values.push_back(&v);  // a described page's values all
    }
    return label + ". " + std::string(drawing) + ": " + valuesSaid(values) + ".";
}

}  // namespace tarnivel::page_announcer
