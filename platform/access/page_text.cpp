// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/page_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "platform/access/page_description.h"
#include "platform/access/shown_values.h"
#include "platform/access/spoken_text.h"
#include "platform/text/text_drawn.h"

namespace tarnivel::page_text {

namespace {

constexpr int kCellFontSlot = 0;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kTitleBarBottom = 16;   // the line under the title
constexpr int kBottomLineTop = 463;   // the line above the key legend
constexpr std::size_t kMostFollowed = 1024;  // then the texts no longer seen are dropped
constexpr int kSameRowPixels = 4;     // centres this close lie on one row
constexpr int kSegmentGapPixels = 14; // a wider gap on a row parts two texts
constexpr int kWordGapPixels = 2;     // a narrower one joins two pieces without a blank
constexpr int kRunOnWidth = 400;      // a line this wide may run on into the next
constexpr int kIndentPixels = 12;     // how far a continued line may be indented
constexpr int kNameAbovePixels = 24;  // how far above its value a name may stand
constexpr std::size_t kSeenSamples = 16;  // pixels of a text looked at to tell whether it is seen

struct DrawnText {
    int x, y, font, colour, spacing;
    Cp437Text codes;
    int width = 0;
    int height = 0;
    ClipRect clip;                   // where drawing reached when it was drawn
    bool inked = false;              // ink is worked out
    std::vector<std::uint32_t> ink;  // where its set pixels fell on the page
    bool read = false;               // spoken and shown are worked out
    std::string spoken;              // as it is said, the fonts' symbols named
    std::string shown;               // as drawn, in UTF-8
};

// A text drawn where another was, in the same font, takes its place.
using Place = std::tuple<int, int, int>;  // y, x, font

struct Followed {
    bool on = false;
    bool forPointer = false;
    std::map<Place, DrawnText> texts;
};

Followed& followed() {
    static Followed f;
    return f;
}

const Font& fontOf(int slot) { return slot == kCellFontSlot ? cellFont() : fontForSlot(slot); }

// Worked out when the text is first read, not while it is drawn, so that drawing
// costs next to nothing more.
const std::vector<std::uint32_t>& inkOf(DrawnText& t) {
    if (!t.inked) {
        forEachInkPixel(fontOf(t.font), t.codes, t.x, t.y, t.spacing, [&](int x, int y) {
            if (t.clip.contains(x, y)) t.ink.push_back(static_cast<std::uint32_t>(y * kPageWidth + x));
        });
        t.inked = true;
    }
    return t.ink;
}

// The colour just left and right of the text, where most of those pixels agree; -1
// where the page gives none.
int groundColour(const Screen& page, const DrawnText& t) {
    std::array<int, 16> count{};
    int samples = 0;
    for (int column : {t.x - 1, t.x + t.width}) {
        for (int row = t.y; row < t.y + t.height; row += 2) {
            if (!Screen::onPage(column, row)) continue;
            ++count[page.at(column, row)];
            ++samples;
        }
    }
    const auto most = std::max_element(count.begin(), count.end());
    return samples > 0 && *most * 2 > samples ? static_cast<int>(most - count.begin()) : -1;
}

// Seen: most of its pixels still show its colour, and that is not the colour around it
// (a text drawn again in the background colour erases it).
bool seen(const Screen& page, DrawnText& t) {
    const std::vector<std::uint32_t>& ink = inkOf(t);
    if (ink.empty()) return false;
    const std::size_t step = std::max<std::size_t>(1, ink.size() / kSeenSamples);
    std::size_t looked = 0;
    std::size_t showing = 0;
    for (std::size_t n = 0; n < ink.size(); n += step, ++looked) showing += page.pixels[ink[n]] == t.colour;
    return showing * 2 >= looked && groundColour(page, t) != t.colour;
}

void dropUnseen() {
    const Screen& page = screen();
    auto& texts = followed().texts;
    for (auto at = texts.begin(); at != texts.end();) at = seen(page, at->second) ? std::next(at) : texts.erase(at);
}

void add(DrawnText text) {
    auto& texts = followed().texts;
    const Place place{text.y, text.x, text.font};
    if (const auto was = texts.find(place); was != texts.end()) {
        DrawnText& old = was->second;
        if (old.codes == text.codes && old.spacing == text.spacing) {  // drawn again: it reads as before
            text.inked = old.inked && old.clip.left == text.clip.left && old.clip.top == text.clip.top &&
                         old.clip.right == text.clip.right && old.clip.bottom == text.clip.bottom;
            if (text.inked) text.ink = std::move(old.ink);
            text.read = old.read;
            text.spoken = std::move(old.spoken);
            text.shown = std::move(old.shown);
        }
        old = std::move(text);
        return;
    }
    texts.emplace(place, std::move(text));
    if (texts.size() > kMostFollowed) dropUnseen();
}

// ---- remembered readings ----

// Most texts of a page stay as they are from key to key: what they read as is
// remembered, by the text, so a key press works out only the texts it changed.
constexpr std::size_t kMostRemembered = 4096;

template <class Value, class Make>
const Value& remembered(std::unordered_map<std::string, Value>& memory, const std::string& key, Make make) {
    if (const auto found = memory.find(key); found != memory.end()) return found->second;
    if (memory.size() >= kMostRemembered) memory.clear();
    return memory.emplace(key, make()).first->second;
}

const std::string& saidAs(const std::string& line) {
    static std::unordered_map<std::string, std::string> memory;
    return remembered(memory, line, [&] { return spokenLine(line); });
}

const std::string& glyphsSaidAs(int font, const Cp437Text& codes) {
    static std::unordered_map<std::string, std::string> memory;
    return remembered(memory, std::to_string(font) + ':' + codes, [&] { return spokenGlyphs(font, codes); });
}

// ---- reading order ----

struct Piece {
    int left, top, right, bottom, font;
    const std::string* spoken;
    const std::string* raw;  // as drawn
    int centre() const { return (top + bottom) / 2; }
};

// A run of pieces on one row, close enough to be read as one text.
struct Segment {
    int left, top, right, bottom, font;
    std::string text;
};

bool isBlinkingPrompt(const Cp437Text& codes) {
    static const Cp437Text prompts[] = {toCp437("?"), toCp437("¿")};
    std::string trimmed = codes;
    std::erase(trimmed, ' ');
    return std::find(std::begin(prompts), std::end(prompts), trimmed) != std::end(prompts);
}

std::vector<std::vector<Piece>> rowsOf(std::vector<Piece> pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.centre() < b.centre(); });
    std::vector<std::vector<Piece>> rows;
    for (Piece& p : pieces) {
        if (rows.empty() || p.centre() - rows.back().front().centre() > kSameRowPixels) rows.emplace_back();
        rows.back().push_back(std::move(p));
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
    }
    return rows;
}

std::vector<Segment> segmentsOf(const std::vector<Piece>& row) {
    std::vector<Segment> segments;
    for (const Piece& p : row) {
        if (segments.empty() || p.left - segments.back().right > kSegmentGapPixels) {
            segments.push_back({p.left, p.top, p.right, p.bottom, p.font, *p.spoken});
            continue;
        }
        Segment& s = segments.back();
        if (p.left - s.right >= kWordGapPixels) s.text += ' ';
        s.text += *p.spoken;
        s.right = std::max(s.right, p.right);
        s.top = std::min(s.top, p.top);
        s.bottom = std::max(s.bottom, p.bottom);
    }
    for (Segment& s : segments) s.text = saidAs(s.text);
    std::erase_if(segments, [](const Segment& s) { return s.text.empty(); });
    return segments;
}

bool endsSentence(const std::string& text) { return !text.empty() && std::string_view(".:!?").find(text.back()) != std::string_view::npos; }
bool startsLowercase(const std::string& text) {
    return !text.empty() && (std::islower(static_cast<unsigned char>(text.front())) != 0);
}

// A line of running text carried on into the next: the same font just below, at the
// same left edge or a little indented, where the first line runs on or the next goes
// on in the middle of a sentence.
bool continues(const Segment& line, const Segment& next) {
    const int indent = next.left - line.left;
    const int below = next.top - line.top;
    if (next.font != line.font || indent < -kWordGapPixels || indent > kIndentPixels) return false;
    if (below <= 0 || below > (line.bottom - line.top) + kSameRowPixels) return false;
    if (next.text.starts_with("*") || next.text.starts_with("=")) return false;  // an item of a list
    return (line.right - line.left >= kRunOnWidth && !endsSentence(line.text)) || startsLowercase(next.text);
}

const std::vector<std::string>& valuesIn(const std::string& text) {
    static std::unordered_map<std::string, std::vector<std::string>> memory;
    return remembered(memory, text, [&] { return shownValues(text); });
}

// The next line's text as it goes on from a line: a word divided at the line's end
// ("be-" over "stimmten") is one word again.
std::string joinedAtLineEnd(std::string& text, const std::string& next) {
    const bool divided = text.size() >= 2 && text.back() == '-' && std::isalpha(static_cast<unsigned char>(text[text.size() - 2])) &&
                         startsLowercase(next);
    if (!divided) return " " + next;
    text.pop_back();
    return next;
}

// Lines of running text joined into paragraphs.
std::vector<Segment> paragraphsOf(const std::vector<Segment>& lines) {
    std::vector<Segment> paragraphs;
    std::vector<bool> carriedOn(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (carriedOn[i]) continue;
        Segment paragraph = lines[i];
        Segment last = lines[i];
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (carriedOn[j] || lines[j].top <= last.top) continue;
            if (lines[j].top > last.bottom + kSameRowPixels) break;
            if (!continues(last, lines[j])) continue;
            paragraph.text += joinedAtLineEnd(paragraph.text, lines[j].text);
            carriedOn[j] = true;
            last = lines[j];
        }
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

// The name over a value that begins with "=" ("f" over "= 1,00 kHz", or the formula
// "XL = 2 mal Pi mal f mal L" over its worked form): the first word of the nearest
// text just above it and across it that begins with a quantity's name.
std::string nameAbove(const std::vector<Segment>& lines, const Segment& value) {
    const Segment* nearest = nullptr;
    std::string name;
    for (const Segment& line : lines) {
        const bool above = line.top < value.top && value.top - line.top <= kNameAbovePixels;
        const bool across = line.left <= value.right && line.right >= value.left;
        if (!above || !across || (nearest && line.top <= nearest->top)) continue;
        const std::vector<std::string> words = wordsOf(line.text);
        if (words.empty() || !isQuantityName(words.front())) continue;
        nearest = &line;
        name = words.front();
    }
    return name;
}

std::vector<Piece> piecesOf(std::map<Place, DrawnText>& texts) {
    std::vector<Piece> pieces;
    pieces.reserve(texts.size());
    for (auto& [place, t] : texts) {
        if (isBlinkingPrompt(t.codes)) continue;
        if (!t.read) {
            t.spoken = glyphsSaidAs(t.font, t.codes);
            t.shown = cp437ToUtf8(t.codes);
            t.read = true;
        }
        pieces.push_back({t.x, t.y, t.x + t.width, t.y + t.height, t.font, &t.spoken, &t.shown});
    }
    return pieces;
}

std::string joined(const std::vector<Segment>& segments, const char* between) {
    std::string out;
    for (const Segment& s : segments) out += (out.empty() ? "" : between) + s.text;
    return out;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A name in the bottom line ("Ändern:", "I=", "F5/F6"), not a key cap's letter or arrow.
bool isName(const std::string& raw) {
    const std::string text = trimmed(raw);
    return text.size() >= 2 && std::any_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The bottom line's entries, one per key or note: each name begins one, unless the
// one before still asks for more (it ends in "=" or ":"); key caps join the entry.
std::vector<std::string> legendOf(std::vector<Piece> pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
    std::vector<std::string> entries;
    bool asksForMore = false;
    for (const Piece& p : pieces) {
        if (saidAs(*p.spoken).empty()) continue;
        if (entries.empty() || (isName(*p.raw) && !asksForMore)) {
            entries.push_back(*p.spoken);
        } else {
            entries.back() += " " + *p.spoken;
        }
        const std::string raw = trimmed(*p.raw);
        asksForMore = raw.ends_with("=") || raw.ends_with(":");
    }
    for (std::string& e : entries) e = saidAs(e);
    return entries;
}

}  // namespace

void follow(bool on) {
    followed().on = on;
    followed().texts.clear();
    page_description::keep(on);
}

bool following() { return followed().on || followed().forPointer; }

void followForPointer(bool on) { followed().forPointer = on; }

std::vector<FollowedText> followedTexts() {
    std::vector<FollowedText> texts;
    texts.reserve(followed().texts.size());
    for (const auto& [place, t] : followed().texts) texts.push_back({t.x, t.y, t.width, t.height, t.font, t.spacing, t.colour, t.codes});
    return texts;
}

namespace {

void textDrawn(int x, int y, int fontSlot, int colour, int spacing, std::string_view cp437) {
    const Font& font = fontForSlot(fontSlot);
    int width = 0;
    for (unsigned char code : cp437) width += font.glyph(code).width + spacing;
    add({x, y, fontSlot, colour & 15, spacing, Cp437Text(cp437), width, font.cellHeight, screen().clip, false, {}, false, {}, {}});
}

void cellsPrinted(int row, int column, int colour, std::string_view cp437) {
    const std::size_t room = static_cast<std::size_t>(std::max(0, 81 - column));  // the row ends at column 80
    const Cp437Text shown(cp437.substr(0, std::min(room, cp437.size())));
    add({kCellWidth * (column - 1), kCellHeight * (row - 1), kCellFontSlot, colour & 15, 0, shown,
         kCellWidth * static_cast<int>(shown.size()), kCellHeight, screen().clip, false, {}, false, {}, {}});
}

void drawn(const tarnivel::DrawnText& text) {
    if (!following()) return;
    if (text.kind == tarnivel::DrawnText::Kind::Font) {
        textDrawn(text.x, text.y, text.fontSlot, text.colour, text.spacing, text.cp437);
    } else {
        cellsPrinted(text.row, text.column, text.colour, text.cp437);
    }
}
const bool listening = text_drawn::listen(&drawn);

}  // namespace

namespace {

// Running text, which a described page keeps from its drawn texts: no value, formula,
// axis number or lone label, which the description names instead.
bool isRunningText(const std::string& text) {
    if (text.find('=') != std::string::npos) return false;
    int words = 0;
    for (const std::string& word : wordsOf(text)) {
        const auto letters = std::count_if(word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
        words += letters >= 3 && std::islower(static_cast<unsigned char>(word.back())) != 0;
    }
    return words >= 2;
}

std::string sentenceOf(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// The page's own description in place of what was read from its drawn texts.
void takeDescription(PageText& page, const PageDescription& d) {
    if (d.onlyPlaced()) return;  // said where they stand
    if (!d.title.empty()) page.heading = d.title;
    if (!d.keys.empty()) page.legend = d.keys;
    if (d.quantities.empty() && d.formulas.empty() && d.prompt.empty() && d.choices.empty()) return;
    std::erase_if(page.paragraphs, [](const std::string& p) { return !isRunningText(p); });
    for (const DescribedFormula& f : d.formulas) page.paragraphs.push_back(f.spoken);
    page.values.clear();
    std::vector<std::string> sentence;
    std::string group;
    const auto endSentence = [&] {
        if (!sentence.empty()) page.paragraphs.push_back((group.empty() ? "" : group + ": ") + sentenceOf(sentence));
        sentence.clear();
    };
    for (std::size_t n = 0; n < d.quantities.size(); ++n) {
        const DescribedQuantity& q = d.quantities[n];
        if (q.group != group) endSentence();
        group = q.group;
        page.values.push_back({0, static_cast<int>(n), page_description::spoken(q), q.group + '\t' + q.name, q.group});
        sentence.push_back(page.values.back().text);
    }
    endSentence();
    page.prompt = d.prompt;
    page.choices = d.choices;
    for (const std::string& c : d.choices) page.paragraphs.push_back(c);
    if (!d.prompt.empty()) page.paragraphs.push_back(d.prompt);
}

}  // namespace

PageText current() {
    dropUnseen();
    std::vector<Piece> title, body, bottom;
    for (Piece& p : piecesOf(followed().texts)) {
        auto& part = p.top < kTitleBarBottom ? title : p.top >= kBottomLineTop ? bottom : body;
        part.push_back(std::move(p));
    }

    PageText page;
    std::vector<Segment> titleSegments;
    for (const auto& row : rowsOf(std::move(title))) {
        for (Segment& s : segmentsOf(row)) titleSegments.push_back(std::move(s));
    }
    page.heading = joined(titleSegments, " ");

    std::vector<Segment> lines;
    for (const auto& row : rowsOf(std::move(body))) {
        for (Segment& s : segmentsOf(row)) lines.push_back(std::move(s));
    }
    const PageDescription& described = page_description::current();
    const bool placed = described.onlyPlaced();
    std::vector<bool> formulaSaid(described.formulas.size(), false);
    for (const Segment& paragraph : paragraphsOf(lines)) {
        if (placed) {
            // Drawn where a placed formula stands: the formula is said, once, instead.
            const auto& fs = described.formulas;
            const auto f = std::find_if(fs.begin(), fs.end(), [&](const DescribedFormula& d) { return paragraph.top >= d.top && paragraph.top <= d.bottom; });
            if (f != fs.end()) {
                const std::size_t n = static_cast<std::size_t>(f - fs.begin());
                if (!formulaSaid[n]) page.paragraphs.push_back(f->spoken);
                formulaSaid[n] = true;
                continue;
            }
        }
        const std::string named = paragraph.text.starts_with("=") ? nameAbove(lines, paragraph) + " " + paragraph.text : paragraph.text;
        for (const std::string& value : valuesIn(named)) page.values.push_back({paragraph.left, paragraph.top, value, {}, {}});
        page.paragraphs.push_back(paragraph.text);
    }

    page.legend = legendOf(std::move(bottom));
    takeDescription(page, page_description::current());
    return page;
}

}  // namespace tarnivel::page_text
