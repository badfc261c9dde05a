// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the topic "3" tests: the topic run headless and its texts read back.
#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/text/text_layer.h"
#include "platform/outputs/trace.h"
#include "tests/support/trace_reading.h"
#include "tests/support/quantities_topic.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "topics/topics.h"

namespace tarnivel::testing {

namespace {

// A traced text with its codes turned into UTF-8, so that tests can compare it with plain string
// literals.
struct TextLine {
    int x, y, font, colour;
    std::string text;
};

// Visits in the order of the trace; drewText relies on this to find the last match.
template <typename Visit>
void forEachText(const std::string& trace, Visit visit) {
    for (const TracedText& t : tracedTexts(trace)) visit(TextLine{t.x, t.y, t.font, t.colour, cp437ToUtf8(t.codes)});
}

}  // namespace

void QuantitiesTest::SetUp() {
    applyColourScheme(ColourScheme::FullColour);  // every ink its own attribute
    // An earlier test in the same process may have started the text layer already, and TearDown
    // leaves it running.
    if (!textLayerStarted()) {
        ASSERT_TRUE(startTextLayer(kTextWorkBufferBytes));
    }
}

void QuantitiesTest::TearDown() {
    // The trace must let go of trace_ before the fixture and its stream are destroyed.
    trace::open(nullptr);
    endRun();
}

// The trace is emptied and opened only after the fresh run is set up, so it holds the lines of
// this call's topic alone.
TopicEnd QuantitiesTest::runTopic(const std::string& script) {
    freshRun(script);
    setColours(inkWhite, colBackground);  // as the menu page leaves them
    trace_.str("");
    trace::open(&trace_);
    return runTopicEntry(runCharacteristicQuantities);
}

std::optional<std::string> QuantitiesTest::lastTextAt(int x, int y) const {
    // The qualifier is needed: the bare name would find this member instead of the free function.
    return testing::lastTextAt(trace(), x, y);
}

int QuantitiesTest::textCount(int x, int y, int font, int colour, const std::string& text) const {
    int n = 0;
    forEachText(trace(), [&](const TextLine& t) {
        n += t.x == x && t.y == y && t.font == font && t.colour == (colour & 15) && t.text == text;
    });
    return n;
}

bool QuantitiesTest::drewText(int x, int y, int colour, const std::string& text) const {
    bool found = false;
    forEachText(trace(), [&](const TextLine& t) {
        // Each match overwrites the answer, so a text drawn in the colour and later redrawn in
        // another gives false.
        if (t.x == x && t.y == y && t.text == text) found = t.colour == (colour & 15);
    });
    return found;
}

}  // namespace tarnivel::testing
