// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/run/run_end.h"
#include "platform/page/drawing.h"
#include "platform/run/runtime.h"
#include "platform/page/screen.h"
#include "platform/text/text_layer.h"
#include "platform/outputs/trace.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "tests/support/test_support.h"
#include "topics/generators/generator_page.h"
#include "topics/topics.h"

namespace tarnivel {
namespace {

using generators::curveY;
using generators::stepDelay;
using testing::countPixels;
using testing::runTopicEntry;
using testing::TopicEnd;
using Entry = void (*)();

// A virtual clock like the headless one that keeps the frame last shown up to a given
// tick, to look at an animation midway.
class FrameAtTick final : public Backend {
public:
    explicit FrameAtTick(long tick) : tick_(tick) {}
    double nowTicks() override { return ticks_; }
    void sleepUntil(double tick) override {
        if (std::isinf(tick)) throw ScriptFinished{};
        ticks_ = std::max(ticks_, std::ceil(tick));
    }
    bool takeEvent(InputEvent&) override { return false; }
    void present(const Screen& page) override {
        if (ticks_ <= tick_) frame = page;
    }
    void playTone(int, int) override {}
    void finish(bool) override {}

    Screen frame;

private:
    long tick_;
    double ticks_ = 0;
};

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        applyColourScheme(ColourScheme::WindowsColourPrint);
        if (!textLayerStarted()) {
            ASSERT_TRUE(startTextLayer(kTextWorkBufferBytes));
        }
        trace::open(&traceText_);
        testing::freshRun();
    }
    void TearDown() override {
        trace::open(nullptr);
        testing::endRun();
    }

    TopicEnd run(Entry entry, const std::string& script = "") {
        testing::freshRun(script);
        return runTopicEntry(entry);
    }

    // The page as it was shown at the tick (the run goes on until the page waits for a key).
    Screen frameAt(Entry entry, long tick) {
        auto backend = std::make_unique<FrameAtTick>(tick);
        runtime::install(backend.get(), nullptr);
        runTopicEntry(entry);
        runtime::install(nullptr, nullptr);
        return backend->frame;
    }

    std::vector<long> beepTicks() const {
        std::vector<long> ticks;
        std::istringstream lines(traceText_.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with(" beep")) ticks.push_back(std::stol(line.substr(1)));
        }
        return ticks;
    }
    bool traced(const std::string& fragment) const { return traceText_.str().find(fragment) != std::string::npos; }

private:
    std::ostringstream traceText_;
};

// Some pixel at most one pixel away from (x, y) has the attribute.
bool near(const Screen& page, int x, int y, int attribute) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (page.at(x + dx, y + dy) == attribute) return true;
        }
    }
    return false;
}

int pixelsOf(const Screen& page, int attribute, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) n += page.at(x, y) == attribute;
    }
    return n;
}

TEST(GeneratorSpeedKeys, RightStopsAtTheShortestDelayLeftHasNoLimit) {
    stepDelay = 0.1f;
    for (int press = 1; press <= 9; ++press) generators::speedUp();
    EXPECT_NEAR(stepDelay, 0.01f, 1e-6f);
    generators::speedUp();
    EXPECT_EQ(stepDelay, 0.01f);
    generators::speedUp();
    EXPECT_EQ(stepDelay, 0.01f);
    for (int press = 1; press <= 200; ++press) generators::slowDown();
    EXPECT_NEAR(stepDelay, 2.01f, 1e-4f);
}

TEST_F(GeneratorTest, ARevolutionAtTheStartSpeedTakesTwoTicksOrOneTickPerPoint) {
    EXPECT_EQ(run(runSinglePhaseGenerator), TopicEnd::ScriptUsedUp);  // at the repeat prompt
    EXPECT_EQ(beepTicks(), std::vector<long>{722});                // 361 points x 0.1 s
    EXPECT_EQ(run(runThreePhaseGenerator), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(beepTicks(), (std::vector<long>{722, 361}));  // 361 points x 0.05 s
}

TEST_F(GeneratorTest, ArrowKeysChangeTheSpeedMidRevolution) {
    // Left at ticks 182 to 185, while points 91 and 92 wait their 2 ticks: from point 93
    // on, 0.14 s is 3 ticks a point.
    const std::string fourLefts = "<wait:10> <Left> <wait:0.06> <Left> <wait:0.06> <Left> <wait:0.06> <Left>";
    EXPECT_EQ(run(runSinglePhaseGenerator, fourLefts), TopicEnd::ScriptUsedUp);
    EXPECT_NEAR(stepDelay, 0.14f, 1e-6f);
    EXPECT_EQ(beepTicks(), std::vector<long>{186 + 268 * 3});
}

TEST_F(GeneratorTest, TheRepeatPromptAndTheEndWait) {
    struct Case {
        Entry entry;
        std::string script;
        int revolutions;
        TopicEnd ended;
        float stepDelayAfter;
    };
    const Case cases[] = {
        {runSinglePhaseGenerator, "n x", 1, TopicEnd::BackToMenu, 0.1f},
        {runSinglePhaseGenerator, "J x", 1, TopicEnd::BackToMenu, 0.1f},
        {runSinglePhaseGenerator, "j", 2, TopicEnd::ScriptUsedUp, 0.1f},
        // The speed keys act during the prompt and the end wait, which they do not end.
        {runSinglePhaseGenerator, "<Right> n <wait:1> <Left> <wait:1> <Left>", 1, TopicEnd::ScriptUsedUp, 0.11f},
        {runThreePhaseGenerator, "j N x", 2, TopicEnd::BackToMenu, 0.05f},
        // Before the end wait the arrow keys are let go: Left is an ordinary key.
        {runThreePhaseGenerator, "<Right> n <Left>", 1, TopicEnd::BackToMenu, 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::size_t beepsBefore = beepTicks().size();
        EXPECT_EQ(run(c.entry, c.script), c.ended);
        EXPECT_EQ(beepTicks().size() - beepsBefore, std::size_t(c.revolutions));
        EXPECT_NEAR(stepDelay, c.stepDelayAfter, 1e-6f);
    }
    EXPECT_FALSE(keyTrapEnabled(KeyCursorLeft));
}

TEST_F(GeneratorTest, TheSpeedHintStartsWithTheLeftKeyCap) {
    ASSERT_EQ(run(runSinglePhaseGenerator), TopicEnd::ScriptUsedUp);
    EXPECT_TRUE(traced("text x=10 y=466 font=31 colour=" + std::to_string(inkYellow) +
                       " spacing=1 \"↕ langsamer <- Lauf -> schneller\""));
    EXPECT_TRUE(traced("text x=12 y=468 font=31 colour=" + std::to_string(inkYellow) + " spacing=1 \"↑\""));
}

TEST_F(GeneratorTest, TheTopicEndAnnotatesThePeriod) {
    ASSERT_EQ(run(runSinglePhaseGenerator, "n"), TopicEnd::ScriptUsedUp);
    EXPECT_TRUE(traced("\"1 Schwingungsdauer = 1 Periodendauer T\""));
    EXPECT_EQ(countPixels(inkDarkGrey, 208, 218, 552, 218), 552 - 208 + 1);  // dimension line
    EXPECT_EQ(countPixels(inkDarkGrey, 200, 202, 200, 217), 16);
    EXPECT_EQ(countPixels(inkDarkGrey, 560, 202, 560, 217), 16);
    EXPECT_GT(countPixels(colHighlightFill, 565, 203, 633, 223), 1000);  // formula box
    EXPECT_TRUE(keyTrapEnabled(KeyCursorRight));
}

TEST_F(GeneratorTest, TheFinishedSinglePhaseRevolution) {
    ASSERT_EQ(run(runSinglePhaseGenerator), TopicEnd::ScriptUsedUp);
    for (int t = 0; t <= 360; ++t) {
        ASSERT_EQ(screen().at(200 + t, static_cast<int>(std::lround(curveY(t)))), inkBlue) << "point " << t;
    }
    EXPECT_EQ(countPixels(inkBlue, 561, 39, 620, 201), 0);  // the last point is at x 560
    // Hatched every 4 degrees under the curve, nothing in between.
    for (int a = 4; a < 360; a += 4) {
        if (a == 180) continue;
        const int halfway = static_cast<int>(std::lround((120 + curveY(a)) / 2));
        EXPECT_EQ(screen().at(200 + a, halfway), inkLightBlue) << "hatch " << a;
        EXPECT_NE(screen().at(202 + a, halfway), inkLightBlue) << "between hatches " << a;
    }
    // The phasor points right, alone in its circle; its projection is a single point.
    EXPECT_EQ(countPixels(inkBlue, 91, 120, 165, 120), 75);
    EXPECT_EQ(countPixels(inkBlue, 9, 39, 171, 105) + countPixels(inkLightBlue, 9, 39, 171, 105), 0);
    EXPECT_EQ(countPixels(inkBlue, 9, 125, 171, 201) + countPixels(inkLightBlue, 9, 125, 171, 201), 0);
    // The magnet stands as at the start, its light red pole facing the winding L1.
    EXPECT_EQ(screen().at(105, 360), 12);
    EXPECT_EQ(screen().at(75, 360), 10);
}

TEST_F(GeneratorTest, TheFinishedThreePhaseRevolution) {
    ASSERT_EQ(run(runThreePhaseGenerator), TopicEnd::ScriptUsedUp);
    // L1 right, L3 up-left (120 degrees), L2 down-left (240 degrees).
    EXPECT_EQ(countPixels(inkYellow, 91, 120, 165, 120), 75);
    EXPECT_TRUE(near(screen(), 60, 68, inkMagenta));
    EXPECT_TRUE(near(screen(), 60, 172, inkGreen));
    // The curves: each lags the one before by 120 degrees (the magenta one is drawn last).
    for (int t = 0; t <= 360; ++t) {
        const int x = 200 + t;
        ASSERT_EQ(screen().at(x, static_cast<int>(std::lround(curveY(t - 240)))), inkMagenta) << "L3 " << t;
        const int yL1 = static_cast<int>(std::lround(curveY(t)));
        const int yL2 = static_cast<int>(std::lround(curveY(t - 120)));
        if (std::abs(yL1 - yL2) > 2 && std::abs(yL1 - std::lround(curveY(t - 240))) > 2) {
            ASSERT_EQ(screen().at(x, yL1), inkYellow) << "L1 " << t;
        }
    }
    EXPECT_EQ(countPixels(inkLightBlue, 200, 39, 620, 201), 0);  // no projection lines here
}

TEST_F(GeneratorTest, ThePhasorCircleShowsOnlyTheCurrentPhasorsMidRevolution) {
    // Earlier phasors passed through the upper right quadrant; none of them stays.
    for (ColourScheme scheme : {ColourScheme::WindowsColourPrint, ColourScheme::BlackOnWhite}) {
        applyColourScheme(scheme);
        const Screen single = frameAt(runSinglePhaseGenerator, 200);  // a = 100
        const int blank = colBackground & 15;
        EXPECT_EQ(pixelsOf(single, blank, 95, 60, 140, 115), 46 * 56);
        EXPECT_TRUE(near(single, 76, 42, inkBlue));
        const Screen three = frameAt(runThreePhaseGenerator, 120);  // a = 120: L2 at 360
        EXPECT_EQ(pixelsOf(three, blank, 95, 60, 140, 115), 46 * 56);
        EXPECT_EQ(pixelsOf(three, inkGreen, 91, 120, 165, 120), 75);
        EXPECT_TRUE(near(three, 50, 51, inkYellow));
        EXPECT_TRUE(near(three, 50, 189, inkMagenta));
    }
}

TEST_F(GeneratorTest, TheMagnetTurnsWithoutLeavingTraces) {
    drawCircle(90, 360, 32, inkDarkGrey);
    for (int a = 0; a <= 360; a += 4) {
        generators::rotationAngle = a;
        generators::drawMagnet();
        // Each half filled, and only inside the bar (26 x 14 pixels with its outline).
        for (int half : {12, 10}) {
            const int pixels = countPixels(half, 0, 0, 639, 479);
            ASSERT_TRUE(pixels > 250 && pixels < 26 * 14) << "half " << half << " at " << a << ": " << pixels;
        }
    }
    const Screen turned = screen();
    testing::freshRun();
    drawCircle(90, 360, 32, inkDarkGrey);
    generators::drawMagnet();
    EXPECT_TRUE(turned.pixels == screen().pixels);
}

TEST_F(GeneratorTest, FixedColoursStayInTheBlackOnWhiteScheme) {
    applyColourScheme(ColourScheme::BlackOnWhite);
    ASSERT_EQ(run(runSinglePhaseGenerator), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(screen().at(140, 360), 14);  // the winding
    EXPECT_EQ(screen().at(105, 360), 12);  // the magnet's halves
    EXPECT_EQ(screen().at(75, 360), 10);
    EXPECT_EQ(screen().at(90, 358), 6);    // the axle
    ASSERT_EQ(run(runThreePhaseGenerator), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(screen().at(140, 360), 14);  // windings L1, L2, L3
    EXPECT_EQ(screen().at(65, 320), 2);
    EXPECT_EQ(screen().at(65, 400), 5);
    EXPECT_EQ(screen().at(30, 360), 0);  // the cleared page between them: no fill leaked out
    EXPECT_EQ(screen().at(105, 360), 12);
}

}  // namespace
}  // namespace tarnivel
