// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' language: chosen by --lang, else by the environment as gettext reads it,
// German where nothing matches; the catalogue's lookup, its German fallback and its
// messages with placeholders.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/run/command_line.h"
#include "platform/text/catalogue.h"

namespace tarnivel {
namespace {

std::map<std::string, std::string> environment;
const char* fromEnvironment(const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

TEST(LanguageChoice, FollowsTheEnvironmentAsGettextReadsIt) {
    struct Case {
        std::map<std::string, std::string> variables;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::German},
        {{{"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::German},  // no French catalogue
        {{{"LANG", "C.UTF-8"}}, Language::German},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LC_ALL", "de_AT@euro"}, {"LC_MESSAGES", "en_US"}}, Language::German},
        {{{"LC_ALL", ""}, {"LANG", "en"}}, Language::English},  // an empty variable counts as unset
        {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "fr:en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, Language::English},  // the first it has
        {{{"LANGUAGE", "fr:it"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "en"}, {"LANG", "C"}}, Language::German},  // the C locale ignores LANGUAGE
        {{{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}}, Language::German},
        {{{"LANGUAGE", "en"}}, Language::German},  // and so does no locale
    };
    for (const Case& c : cases) {
        environment = c.variables;
        std::string described;
        for (const auto& [name, value] : c.variables) described += name + "=" + value + " ";
        EXPECT_EQ(languageFromEnvironment(fromEnvironment), c.expected) << described;
    }
}

TEST(LanguageChoice, TheOptionNamesDeOrEn) {
    std::string error;
    EXPECT_EQ(parseCommandLine({"--lang", "en"}, error)->language, "en");
    EXPECT_EQ(parseCommandLine({"--lang=de"}, error)->language, "de");
    EXPECT_FALSE(parseCommandLine({}, error)->language);
    EXPECT_FALSE(parseCommandLine({"--lang", "fr"}, error));
    EXPECT_EQ(error, "option '--lang' wants de or en, not 'fr'");
    EXPECT_FALSE(parseCommandLine({"--lang"}, error));
}

class CatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { setLanguage(Language::German); }
};

TEST_F(CatalogueTest, GermanIsTheSourceAndATextWithoutEntryStaysGerman) {
    ASSERT_FALSE(catalogueEntries(Language::English).empty());
    const CatalogueEntry entry = catalogueEntries(Language::English).front();
    EXPECT_EQ(translated(entry.german), entry.german);
    setLanguage(Language::English);
    EXPECT_EQ(translated(entry.german), entry.translation.empty() ? entry.german : entry.translation);
    EXPECT_EQ(translated("Kein Text des Programms"), "Kein Text des Programms");
}

TEST_F(CatalogueTest, PlaceholdersTakeTheValuesInOrderOrByNumber) {
    EXPECT_EQ(tr("U1=%sV", {"99"}), "U1=99V");
    EXPECT_EQ(tr("%2$s vor %1$s", {"a", "b"}), "b vor a");
    EXPECT_EQ(tr("100%% bei %s", {"f"}), "100% bei f");
    EXPECT_EQ(tr("%s und %s", {"x"}), "x und %s");  // a missing value leaves its placeholder
}

}  // namespace
}  // namespace tarnivel
