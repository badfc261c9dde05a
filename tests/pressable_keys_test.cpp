// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a pointer presses, found in what the page draws: on the menus' lines, in the
// key legends and on the pages that go on with any key.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include <cmath>
#include <vector>

#include "platform/access/pressable_keys.h"
#include "platform/keys/key_names.h"
#include "platform/keys/key_queue.h"
#include "platform/outputs/trace.h"
#include "platform/run/run_end.h"
#include "platform/run/runtime.h"
#include "platform/text/font.h"
#include "shell/menu_dispatch.h"
#include "shell/startup.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

class PressableKeysTest : public ::testing::Test {
protected:
    void SetUp() override { pressable_keys::follow(true); }
    void TearDown() override { pressable_keys::follow(false); }

    // The page a key path leads to, headless.
    static void open(const std::string& keys) { testing::runTarnivelHeadless(keys); }
};

std::set<std::string> wordsOf(std::string_view text) {
    std::set<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.insert(word);
    return words;
}

std::string dumped() {
    std::string out;
    for (const auto& p : pressable_keys::pressables()) {
        out += "  " + keys::scriptName(p.key) + " [" + std::to_string(p.left) + "," + std::to_string(p.top) + " " +
               std::to_string(p.right) + "," + std::to_string(p.bottom) + ")\n";
    }
    return out;
}

// Where a pointer presses, on pages of each kind: the whole of a menu line (its text,
// its dots, its "= N", the lines under it), the second choices, the colour schemes, each
// key of a legend, the answers of a prompt, any place of a page that takes any key.
TEST_F(PressableKeysTest, PressesTheKeyOfThePlace) {
    struct Case {
        const char* page;
        int x, y;
        const char* key;  // script name; "" for none
    };
    const Case cases[] = {
        {"", 40, 36, "1"},          {"", 300, 36, "1"},       {"", 505, 36, "1"},     {"", 100, 47, "1"},
        {"", 100, 125, "3"},        {"", 400, 160, "5"},      {"", 250, 294, "<F1>"}, {"", 250, 318, "<Enter>"},
        {"", 560, 140, ""},         {"", 300, 8, ""},         {"", 300, 400, ""},     {"", 5, 36, ""},
        {"3", 360, 100, "a"},       {"3", 360, 124, "c"},     {"5", 150, 172, "b"},   {"9", 380, 265, "c"},
        {"f", 100, 380, "s"},       {"f", 565, 365, "<Enter>"},
        {"6", 290, 470, "<F3>"},    {"6", 340, 470, "<F4>"},  {"6", 80, 470, "1"},    {"6", 60, 470, "1"},
        {"6", 200, 470, "<Up>"},    {"6", 450, 470, "<F10>"}, {"6", 500, 470, "<Enter>"}, {"6", 8, 470, ""},
        {"3 a", 83, 470, "u"},      {"3 a", 420, 470, "<F10>"}, {"1", 15, 470, "<Left>"},
        {"1 <wait:60>", 290, 470, "n"}, {"1 <wait:60>", 360, 470, "j"}, {"1 <wait:60>", 460, 470, "<Enter>"},
        {"9 a", 100, 470, "2"},     {"9 a", 150, 470, "4"},
        {"<F1>", 300, 200, "<Space>"}, {"<F1>", 10, 470, "<Space>"},
        {"6", -1, 470, ""},         {"6", 640, 470, ""},      {"6", 300, 480, ""},
        {"4 <F5> <Enter>", 100, 160, "<Space>"}, {"", 300, 470, ""},
        {"<Enter>", 377, 445, "j"},   {"<Enter>", 432, 445, "<Enter>"}, {"<Enter>", 462, 445, "n"},
        {"<Enter>", 200, 445, ""},
    };
    for (const Case& c : cases) {
        open(c.page);
        const auto key = pressable_keys::keyAt(c.x, c.y);
        EXPECT_EQ(key ? keys::scriptName(*key) : "", c.key) << "page " << c.page << " at " << c.x << "," << c.y << "\n"
                                                             << dumped();
    }
}

// Each line of each choice in the menu's list, at the middle of its text, presses the
// choice's key.
TEST_F(PressableKeysTest, EveryLineOfTheMenuPressesItsChoice) {
    open("");
    for (const MenuChoice& choice : menuChoices()) {
        for (const MenuLine& line : choice.lines) {
            const int x = line.x + textWidth(line.font, 1, line.text) / 2, y = line.y + 5;
            const auto key = pressable_keys::keyAt(x, y);
            EXPECT_EQ(key ? keys::scriptName(*key) : "", choice.key) << line.text;
        }
    }
}

// Every place of every page presses a key that page takes: one its legend names, one of
// the menu's (whose lines stay in view under its second choices), or the space bar.
TEST_F(PressableKeysTest, EveryPlaceOnEveryPagePressesAKeyOfThatPage) {
    std::set<std::string> menuKeys{"<Space>"};
    for (const MenuChoice& choice : menuChoices()) menuKeys.insert(std::string(choice.key));
    for (const MenuChoice& choice : menuChoices()) {
        std::set<std::string> taken = menuKeys;
        for (std::string_view names : choice.pageKeys) taken.merge(wordsOf(names));
        for (std::string_view path : choice.pages) {
            open(std::string(path));
            for (const auto& p : pressable_keys::pressables()) {
                EXPECT_TRUE(taken.contains(keys::scriptName(p.key))) << path << ": " << keys::scriptName(p.key);
            }
        }
    }
}

// A window whose pointer events come at ticks of its own virtual clock.
class PointingWindow final : public Backend {
public:
    struct Pointing {
        double tick;
        InputEvent::Kind kind;
        int x, y;
    };
    explicit PointingWindow(std::vector<Pointing> pointings) : pointings_(std::move(pointings)) {}

    double nowTicks() override { return now_; }
    void sleepUntil(double tick) override {
        const double wake = next_ < pointings_.size() ? std::min(tick, pointings_[next_].tick) : tick;
        if (std::isinf(wake)) throw QuitRequested{};
        now_ = std::max(now_, wake);
    }
    bool takeEvent(InputEvent& event) override {
        if (next_ >= pointings_.size() || pointings_[next_].tick > now_) return false;
        const Pointing& p = pointings_[next_++];
        event = {p.kind, {}, p.x, p.y};
        return true;
    }
    void present(const Screen&) override {}
    void playTone(int, int) override {}
    void finish(bool) override {}
    bool hasPointer() const override { return true; }
    void pointerOverKey(bool over) override { overKey.push_back(over); }

    std::vector<bool> overKey;

private:
    std::vector<Pointing> pointings_;
    std::size_t next_ = 0;
    double now_ = 0;
};

// A press by the pointer is a key press: traced, and held, repeated only if the key
// repeats on its own and the pointer is still on it; moving tells the window whether a
// key is under the pointer.
TEST(PointerPresses, AreKeyPressesAndRepeatOnlyTheKeysThatRepeat) {
    using Kind = InputEvent::Kind;
    PointingWindow window({
        {10, Kind::Hover, 100, 192}, {11, Kind::Hover, 300, 8},
        {12, Kind::Press, 100, 192}, {20, Kind::HeldPress, 100, 192}, {22, Kind::HeldPress, 100, 192},  // the line of 6
        {40, Kind::Press, 340, 470}, {50, Kind::HeldPress, 340, 470}, {52, Kind::HeldPress, 340, 470},  // F4
        {54, Kind::HeldPress, 290, 470},  // moved onto F3 while held
        {60, Kind::Press, 5, 300},        // on no key
    });
    std::ostringstream trace;
    trace::open(&trace);
    runtime::install(&window, nullptr);
    runtime::setEndsWithScript(false);
    key_queue::reset();
    try {
        runTarnivel();
    } catch (const QuitRequested&) {
    } catch (const ScriptFinished&) {
        ADD_FAILURE() << "the run ended before the window closed";
    }
    runtime::install(nullptr, nullptr);
    pressable_keys::follow(false);
    trace::open(nullptr);
    const Screen pointed = screen();
    std::string pressed;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        if (const auto at = line.find(" key "); at != std::string::npos) pressed += line.substr(at + 5) + " ";
    }
    EXPECT_EQ(pressed, "6 <F4> <F4> <F4> ");
    EXPECT_EQ(window.overKey, (std::vector<bool>{true, false}));
    testing::runTarnivelHeadless("6 <F4> <F4> <F4>");
    EXPECT_TRUE(pointed.pixels == screen().pixels) << "the pointer's page is the keys' page";
}

}  // namespace
}  // namespace tarnivel
