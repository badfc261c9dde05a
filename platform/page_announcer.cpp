// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page_announcer.h"

#include <algorithm>

#include "platform/screen.h"

namespace tarnivel::page_announcer {

namespace {

// An animation is a stretch this long in which the page changes and the program does
// not wait for the learner; a prompt's blinking waits for the learner every 0.4 s.
constexpr long kAnimationTicks = 18;
constexpr std::size_t kMostNewTexts = 3;     // new texts named when no value changed
constexpr std::size_t kMostLabelValues = 8;  // values in the canvas's label
constexpr char kAnimationStarts[] = "Animation läuft.";
constexpr char kAnimationEnds[] = "Animation beendet.";
constexpr char kUnnamedPage[] = "Tarnivel";

struct Announcer {
    Listener listener;
    std::string drawing;
    PageText told;                        // the page as last told
    std::uint64_t builtGeneration = ~0ull;  // the page picture the text was last built from
    long lastLearnerWait = 0;
    std::uint64_t generationAtLearnerWait = 0;
    bool animating = false;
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

void setDrawing(std::string_view drawing) { announcer().drawing = drawing; }

void atPollPoint(bool learnerWait, long tick) {
    Announcer& a = announcer();
    if (!a.listener) return;
    const std::uint64_t generation = screen().generation;
    if (!learnerWait) {
        if (!a.animating && generation != a.generationAtLearnerWait && tick - a.lastLearnerWait > kAnimationTicks) {
            a.animating = true;
            // A page that opens with its animation is named first.
            PageText now = page_text::current();
            a.builtGeneration = generation;
            const bool newPage = now.heading != a.told.heading && !now.heading.empty();
            if (newPage) a.told = std::move(now);
            tell(a.told, newPage ? a.told.heading + ". " + kAnimationStarts : kAnimationStarts);
        }
        return;
    }
    a.lastLearnerWait = tick;
    a.generationAtLearnerWait = generation;
    const bool animationEnded = a.animating;
    a.animating = false;
    if (generation == a.builtGeneration && !animationEnded) return;
    a.builtGeneration = generation;
    PageText now = page_text::current();
    if (now == a.told && !animationEnded) return;
    std::string change = describeChange(a.told, now);
    if (animationEnded) change = change.empty() ? kAnimationEnds : std::string(kAnimationEnds) + " " + change;
    a.told = std::move(now);
    tell(a.told, change);
}

namespace {
std::string nameOf(const ShownValue& value) { return value.text.substr(0, value.text.find(" = ")); }

// The value of the same name that many times before on the page: values are known by
// their name and its place among the values of that name, since where a value's text
// begins moves with its width.
const ShownValue* counterpart(const std::vector<ShownValue>& values, const std::string& name, int occurrence) {
    for (const ShownValue& v : values) {
        if (nameOf(v) == name && occurrence-- == 0) return &v;
    }
    return nullptr;
}

void addOnce(std::vector<std::string>& texts, const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}
}  // namespace

std::string describeChange(const PageText& before, const PageText& after) {
    if (after.heading != before.heading && !after.heading.empty()) return after.heading;
    std::vector<std::string> changed;
    for (std::size_t n = 0; n < after.values.size(); ++n) {
        const std::string name = nameOf(after.values[n]);
        int occurrence = 0;
        for (std::size_t k = 0; k < n; ++k) occurrence += nameOf(after.values[k]) == name;
        const ShownValue* was = counterpart(before.values, name, occurrence);
        if (!was || was->text != after.values[n].text) addOnce(changed, after.values[n].text);
    }
    if (!changed.empty()) return joined(changed, ", ");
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
    std::vector<std::string> values;
    for (const ShownValue& v : page.values) {
        if (values.size() < kMostLabelValues) values.push_back(v.text);
    }
    return label + ". " + std::string(drawing) + ": " + joined(values, ", ") + ".";
}

}  // namespace tarnivel::page_announcer
