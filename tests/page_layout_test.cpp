// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page/drawing.h"
#include "platform/text/text_out.h"
#include "platform/outputs/trace.h"
#include "tests/support/page_layout.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {

namespace {

// Plain attributes: the unit tests run without a colour scheme.
constexpr int kWhite = 15, kRed = 12, kBlue = 9, kYellow = 14;

class PageLayout : public TracedPageTest {};

TEST_F(PageLayout, TextsApartInsideTheFrameHaveNoFaults) {
    TextOut(100, 100, kWhite, 32, 1, "geg.:");
    TextOut(112, 100, kWhite, 32, 1, "ges.:");
    EXPECT_TRUE(layoutFaults(trace_.str(), "geg.:").empty());
}

TEST_F(PageLayout, FindsOverlapsFrameContactAndDrawingsOverText) {
    struct Case {
        const char* name;
        void (*draw)();
        const char* fault;
    };
    for (const Case& c : {
             Case{"overlap", [] { TextOut(100, 100, kWhite, 32, 1, "Xc"); TextOut(104, 103, kRed, 32, 1, "I"); },
                  "overlaps"},
             Case{"frame", [] { TextOut(460, 100, kWhite, 32, 1, "Xc"); }, "touches the frame"},
             Case{"line through", [] { TextOut(100, 100, kWhite, 32, 1, "Xc"); drawLine(95, 103, 120, 103, kBlue); },
                  "pixel"},
         }) {
        freshRun();
        trace_.str("");
        trace::open(&trace_);
        c.draw();
        const std::vector<std::string> faults = layoutFaults(trace_.str(), "");
        ASSERT_FALSE(faults.empty()) << c.name;
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.name << ": " << faults.front();
    }
}

// A text drawn again where it was (a prompt mark) and a text erased by a fill are gone.
TEST_F(PageLayout, ReplacedAndErasedTextsDoNotCount) {
    TextOut(100, 100, kYellow, 31, 1, "?");
    fillBox(100, 100, 110, 112, 0);
    TextOut(100, 100, kYellow, 31, 1, "¿");
    TextOut(200, 100, kWhite, 32, 1, "weg");
    fillBox(90, 195, 200, 210, 0);
    TextOut(200, 104, kWhite, 32, 1, "neu");
    const std::vector<std::string> faults = layoutFaults(trace_.str(), "");
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// An arrow whose barb ends beside its label crowds it; two free pixels between them do
// not, and a drawing in another colour never does.
TEST_F(PageLayout, ArrowsNearerThanTwoFreePixelsCrowdTheirLabel) {
    struct Case {
        int arrowX, colour;
        bool crowded;
    };
    for (const Case& c :
         {Case{562, kRed, true}, Case{561, kRed, true}, Case{560, kRed, false}, Case{562, kBlue, false}}) {
        freshRun();
        trace_.str("");
        trace::open(&trace_);
        TextOut(60, 563, kRed, 32, 1, "IR");
        drawLine(c.arrowX, 50, c.arrowX, 70, c.colour);
        EXPECT_EQ(crowdedLabels(trace_.str(), "", 2).empty(), !c.crowded) << c.arrowX << " in " << c.colour;
    }
}

}  // namespace

}  // namespace tarnivel::testing
