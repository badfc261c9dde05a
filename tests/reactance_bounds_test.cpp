// The reactance pages keep their drawings inside their regions and their numbers inside
// their fields, whatever values the keys reach; at a limit a key leaves its value.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/screen.h"
#include "shell/colours.h"
#include "tests/test_support.h"

namespace tarnivel {

namespace {

using testing::countPixels;
using testing::ProgramRun;
using testing::runTarnivelHeadless;

// The key n times, each after a blank.
std::string repeated(const std::string& key, int times) { return " " + testing::repeatedKey(key, times); }

// The last text drawn at (x, y).
std::string lastTextAt(const std::string& trace, int x, int y) {
    const std::string place = "text x=" + std::to_string(x) + " y=" + std::to_string(y) + " ";
    const size_t at = trace.rfind(place);
    if (at == std::string::npos) return "";
    const size_t open = trace.find('"', at);
    return trace.substr(open + 1, trace.find('\n', at) - open - 2);
}

// With a low frequency and a large XL the reactance line ends on the top edge of its box:
// nothing of it above y 240, right of the phasor panel.
TEST(ReactanceBounds, SteepXLLineStaysInItsBox) {
    runTarnivelHeadless("5 a x" + repeated("<Down>", 186) + repeated("<F6>", 80) + repeated("<Up>", 185) + " i" +
                        repeated("<Down>", 185) + " <Up>");
    EXPECT_EQ(countPixels(inkLightGreen, 97, 0, 639, 239), 0);
    EXPECT_GT(countPixels(inkLightGreen, 16, 240, 414, 241), 0);
}

// The largest values the keys reach fit their fields: a shorter number form from 10 kHz
// and below -10 kΩ, L in H and C in µF from 10 H and 10 µF on.
TEST(ReactanceBounds, LargestValuesFitTheirFields) {
    struct FieldCase {
        std::string keys;
        int x, y;
        const char* text;
    };
    const std::string highXL = " i" + repeated("<Down>", 200);  // 100 V / 10 mA
    const std::string lowXL = " u" + repeated("<Down>", 200) + " i" + repeated("<Up>", 200);
    for (const FieldCase& c : {
             FieldCase{"5 a x" + highXL + repeated("<F5>", 200), 428, 77, "= 53.1kHz"},
             FieldCase{"5 a x" + lowXL + repeated("<F6>", 100) + highXL + " u" + repeated("<Up>", 200), 580, 77,
                       "=80.000H"},
             FieldCase{"5 b x" + highXL + repeated("<F8>", 100) + lowXL, 580, 77, "=80.000µF"},
             FieldCase{"5 b x" + lowXL + repeated("<F7>", 200), 428, 77, "= 53.1kHz"},
             FieldCase{"5 c x" + repeated("<F5>", 100) + repeated("<F7>", 100) + repeated("<Right>", 600), 584, 42,
                       "10.00kHz"},
             FieldCase{"5 c x" + repeated("<F6>", 80) + repeated("<F7>", 100) + " u" + repeated("<Up>", 300) +
                           repeated("<Left>", 200),
                       474, 195, "= 0.48kΩ -55.56kΩ =-55.1kΩ"},
         }) {
        const ProgramRun run = runTarnivelHeadless(c.keys);
        EXPECT_EQ(lastTextAt(run.trace, c.x, c.y), c.text) << c.keys;
        EXPECT_FALSE(run.contains("%")) << c.keys;
    }
}

// F5/F6 change L and F7/F8 C within their ranges, Left/Right the frequency; a value that
// follows from the others beyond that range stays where it is.
TEST(ReactanceBounds, AKeyAtItsLimitLeavesTheValue) {
    struct LimitCase {
        std::string keys;
        int x, y;
        const char* text;
    };
    for (const LimitCase& c : {
             LimitCase{"5 a x" + repeated("<F6>", 80) + " <Left>", 428, 77, "= 0.20kHz"},
             LimitCase{"5 a x i" + repeated("<Down>", 200) + " <F6>", 580, 77, "=1591.5mH"},
             LimitCase{"5 b x i" + repeated("<Down>", 200) + " <F7>", 580, 77, "=  15.9nF"},
             LimitCase{"5 b x u" + repeated("<Down>", 200) + repeated("<F7>", 200) + " <Right>", 428, 77,
                       "= 53.1kHz"},
         }) {
        EXPECT_EQ(lastTextAt(runTarnivelHeadless(c.keys).trace, c.x, c.y), c.text) << c.keys;
    }
}

// The phasor column of the series page stops under the title line and above the footer
// line, also with the longest XL and Xc phasors.
TEST(ReactanceBounds, SeriesPhasorsStayBetweenTheFrameLines) {
    for (const std::string& keys : {"5 c x" + repeated("<F6>", 80) + repeated("<F8>", 80) + repeated("<Right>", 100),
                                    "5 c x" + repeated("<Left>", 100)}) {
        runTarnivelHeadless(keys);
        EXPECT_EQ(countPixels(inkWhite, 424, 16, 464, 16), 41) << keys;
        EXPECT_EQ(countPixels(inkWhite, 424, 463, 464, 463), 41) << keys;
    }
}

}  // namespace

}  // namespace tarnivel
