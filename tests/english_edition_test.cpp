// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The English edition: on every page no German text is left (no word that only the
// German texts use appears), each translated text stands whole and clear of other ink,
// and the screen reader speaks English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/access/page_announcer.h"
#include "platform/access/page_text.h"
#include "platform/text/catalogue.h"
#include "tests/support/page_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel {
namespace {

using testing::kPagePaths;
using testing::ProgramRun;
using testing::runTarnivelHeadless;

// The words of a text: runs of letters, German ones (ä ö ü Ä Ö Ü ß) among them.
std::vector<std::string> wordsOf(const std::string& text) {
    static const std::string kGermanLetters[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const std::string_view rest = std::string_view(text).substr(std::min(i, text.size()));
        const auto german = std::find_if(std::begin(kGermanLetters), std::end(kGermanLetters),
                                         [&](const std::string& l) { return rest.starts_with(l); });
        if (german != std::end(kGermanLetters)) {
            word += *german;
            i += german->size() - 1;
        } else if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
            word += text[i];
        } else {
            if (!word.empty()) words.push_back(word);
            word.clear();
        }
    }
    return words;
}

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::set<std::string> wordSet(std::string_view (*side)(const CatalogueEntry&)) {
    std::set<std::string> words;
    for (const CatalogueEntry& e : catalogueEntries(Language::English))
        for (const std::string& w : wordsOf(std::string(side(e)))) words.insert(lowered(w));
    return words;
}

// The words of the translations.
const std::set<std::string>& englishWords() {
    static const std::set<std::string> words = wordSet([](const CatalogueEntry& e) { return e.translation; });
    return words;
}

// Words of four letters or more that stand in the German texts but in no translation.
const std::set<std::string>& germanOnlyWords() {
    static const std::set<std::string> words = [] {
        std::set<std::string> german;
        for (const std::string& w : wordSet([](const CatalogueEntry& e) { return e.german; }))
            if (w.size() >= 4 && !englishWords().contains(w)) german.insert(w);
        return german;
    }();
    return words;
}

// The texts of a trace (font texts and cell texts), in UTF-8 as the trace writes them.
std::vector<std::string> drawnTexts(const std::string& trace) {
    std::vector<std::string> texts;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t kind = line.find(' ');
        if (line.empty() || line[0] != '@' || kind == std::string::npos) continue;
        if (line.compare(kind, 6, " text ") != 0 && line.compare(kind, 7, " print ") != 0) continue;
        std::size_t at = line.find('"');
        if (at == std::string::npos) continue;
        std::string text;
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            if (line[at] == '\\' && at + 1 < line.size()) ++at;
            text += line[at];
        }
        texts.push_back(text);
    }
    return texts;
}

// Every page of the menu and the solutions that sets b and c open from their overviews.
std::vector<std::string> checkedPaths() {
    std::vector<std::string> paths(kPagePaths.begin(), kPagePaths.end());
    paths.insert(paths.end(), {"9 b 1", "9 b 2", "9 c 1", "9 c 2"});
    return paths;
}

TEST(EnglishEdition, EveryPageIsInEnglish) {
    ASSERT_FALSE(germanOnlyWords().empty());
    for (const std::string& path : checkedPaths()) {
        const std::vector<std::string> germanTexts = drawnTexts(runTarnivelHeadless(path, "de").trace);
        const std::set<std::string> german(germanTexts.begin(), germanTexts.end());
        for (const std::string& text : drawnTexts(runTarnivelHeadless(path, "en").trace)) {
            for (const std::string& word : wordsOf(text)) {
                const std::string w = lowered(word);
                // A German word, or one no translation uses in a text the German page draws too.
                const bool leftGerman =
                    germanOnlyWords().contains(w) || (w.size() >= 4 && german.contains(text) && !englishWords().contains(w));
                EXPECT_FALSE(leftGerman) << path << ": a German word \"" << word << "\" in \"" << text << "\"";
            }
        }
    }
}

// The places of the texts with layout faults on a page ("at (x,y)"), and what is wrong.
std::map<std::string, std::string> faultPlaces(const std::string& path, const std::string& language) {
    const ProgramRun run = runTarnivelHeadless(path, language);
    const std::string page = path.empty() ? run.trace : testing::traceAfterLastKey(run.trace);
    std::map<std::string, std::string> places;
    for (const std::string& fault : testing::layoutFaults(page, "")) {
        const std::size_t at = fault.rfind("\" at (") + 2;
        places.emplace(fault.substr(at, fault.find(':', at) - at), fault);
    }
    return places;
}

// Where a German text stands whole and clear of other ink and of the frame lines, so
// does its English.
TEST(EnglishEdition, TextsStandClearAsTheGermanDo) {
    for (const std::string& path : checkedPaths()) {
        const std::map<std::string, std::string> german = faultPlaces(path, "de");
        for (const auto& [place, fault] : faultPlaces(path, "en"))
            if (!german.contains(place)) ADD_FAILURE() << path << ": " << fault;
    }
}

// What the screen reader is told, on the menu and on a value page, is English.
TEST(EnglishEdition, TheScreenReaderSpeaksEnglish) {
    std::vector<std::string> announcements;
    std::string label;
    PageText page;
    page_announcer::listen([&](const PageText& p, const std::string& l, const std::string& announcement) {
        if (!announcement.empty()) announcements.push_back(announcement);
        page = p;
        label = l;
    });
    runTarnivelHeadless("", "en");
    ASSERT_FALSE(page.paragraphs.empty());
    EXPECT_EQ(page.heading, "Main menu");
    EXPECT_EQ(page.prompt, "Choice: press the key of your choice.");
    for (const char* choice : {"1: Generating a sinusoidal alternating voltage: Sine-wave diagram and phasor diagram.",
                               "F1: About the program.", "Enter key: End of the program."}) {
        EXPECT_NE(std::find(page.choices.begin(), page.choices.end(), choice), page.choices.end()) << choice;
    }
    runTarnivelHeadless("3 a u <Down>", "en");
    page_announcer::listen({});
    const std::vector<std::string> expected = {
        "Characteristics of alternating current: amplitude - frequency - period - phase. The keys change U1.",
        "U1 equals 99 volts",
    };
    ASSERT_GE(announcements.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(announcements.end() - 2, announcements.end()), expected);
    EXPECT_EQ(label,
              "Characteristics of alternating current: amplitude - frequency - period - phase. phasors and sine "
              "curves: U1 equals 99 volts, phi of U1 equals 90 degrees, I1 equals 80 milliamperes, phi of I1 equals 0 "
              "degrees, relative frequency equals 1.0.");
    EXPECT_EQ(page.legend.back(), "Enter key = Menu");
}

}  // namespace
}  // namespace tarnivel
