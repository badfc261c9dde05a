// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window title names the page the learner is on: the menu, a topic as the menu
// names it, the colour selection, an information page, the question at program end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run/run_end.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_script.h"
#include "platform/run/runtime.h"
#include "shell/menu_dispatch.h"
#include "shell/startup.h"

namespace tarnivel {
namespace {

// A window stand-in on a virtual clock that keeps every title it is given.
class TitledWindow final : public Backend {
public:
    explicit TitledWindow(std::vector<std::string>& titles) : titles_(titles) {}
    double nowTicks() override { return ticks_; }
    void sleepUntil(double tick) override {
        if (std::isinf(tick)) throw ScriptFinished{};  // the script is used up
        ticks_ = std::max(ticks_, std::ceil(tick));
    }
    bool takeEvent(InputEvent&) override { return false; }
    void present(const Screen&) override {}
    void playTone(int, int) override {}
    void finish(bool) override {}
    void setTitle(const std::string& title) override { titles_.push_back(title); }

private:
    std::vector<std::string>& titles_;
    double ticks_ = 0;
};

std::vector<std::string> titlesOf(const std::string& keys) {
    std::vector<std::string> titles;
    std::string error;
    auto script = KeyScript::parse(keys, error);
    TitledWindow window(titles);
    runtime::install(&window, &*script);
    runtime::setEndsWithScript(true);
    key_queue::reset();
    try {
        runTarnivel();
    } catch (const ScriptFinished&) {
    }
    runtime::install(nullptr, nullptr);
    return titles;
}

// Every page of a menu choice has the choice's page name in the title.
TEST(WindowTitle, NamesThePageOfEveryMenuChoice) {
    for (const MenuChoice& choice : menuChoices()) {
        for (const std::string_view path : choice.pages) {
            const auto titles = titlesOf(std::string(path));
            ASSERT_FALSE(titles.empty()) << path;
            EXPECT_EQ(titles.back(), "Tarnivel – " + std::string(choice.pageName)) << "keys: " << path;
        }
    }
}

TEST(WindowTitle, NamesTheProgramAndThePage) {
    struct Case {
        std::string keys;
        std::string title;  // the last one given
    };
    const Case cases[] = {
        {"", "Tarnivel – Hauptmenü"},
        {"1", "Tarnivel – Entstehung einer sinusförmigen Wechselspannung"},
        {"3 a", "Tarnivel – Wechselstromkenngrößen"},
        {"5 b", "Tarnivel – Blindwiderstände XL/XC"},
        {"6", "Tarnivel – Reihenschaltung R - XL und R - XC"},
        {"9 a", "Tarnivel – Berechnungen zu RL/RC und zur Wechselstromleistung"},
        {"f", "Tarnivel – Farbauswahl"},
        {"<F1>", "Tarnivel – Hinweise zum Programm"},
        {"<F2> x", "Tarnivel – Hauptmenü"},
        {"<Enter>", "Tarnivel – Programmende"},
        {"<Enter> n", "Tarnivel – Hauptmenü"},
        {"1 n x", "Tarnivel – Hauptmenü"},  // the topic ended: back at the menu
    };
    for (const Case& c : cases) {
        const auto titles = titlesOf(c.keys);
        ASSERT_FALSE(titles.empty()) << c.keys;
        EXPECT_EQ(titles.back(), c.title) << "keys: " << c.keys;
    }
}

}  // namespace
}  // namespace tarnivel
