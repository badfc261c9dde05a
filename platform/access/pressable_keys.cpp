// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/pressable_keys.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/access/page_text.h"
#include "platform/page/screen.h"
#include "platform/text/font.h"

namespace tarnivel::pressable_keys {

namespace {

using Text = page_text::FollowedText;

constexpr int kCellFontSlot = 0;
constexpr int kTitleBarBottom = 16;  // the line under the title
constexpr int kBottomLineTop = 463;  // the line above the key legend
constexpr int kSameRowPixels = 4;    // centres this close lie on one row
constexpr int kBelongingGap = 4;     // a line this close under a menu line belongs to it
constexpr int kMostLinesUnderAChoice = 48;  // how far the lines under a choice may reach
constexpr int kNextToPixels = 14;    // a text this close right of a key belongs to it
constexpr int kReachPixels = 2;      // a press this close beside a place still reaches it
constexpr int kMenuFont = 31, kMenuNoteFont = 35, kSmallFont = 32;

// The fonts' codes that draw keys (glyphs.h names them).
constexpr unsigned char kEnterArrow = 7, kKeyCap = 18, kSolidUp = 21, kSolidDown = 22, kSolidRight = 23,
                        kSolidLeft = 24, kEnterLine = 196, kEnterCorner = 217;

const Font& fontOf(int slot) { return slot == kCellFontSlot ? cellFont() : fontForSlot(slot); }

int right(const Text& t) { return t.x + t.width; }
int bottom(const Text& t) { return t.y + t.height; }
int centre(const Text& t) { return t.y + t.height / 2; }
bool sameRow(const Text& a, const Text& b) {
    return std::abs(centre(a) - centre(b)) <= kSameRowPixels;
}

bool isAsciiAlnum(unsigned char c) { return c < 128 && std::isalnum(c) != 0; }
// Letters of words: ASCII, and code page 437's accented letters and ß.
bool isWordCode(unsigned char c) { return isAsciiAlnum(c) || (c >= 128 && c <= 165) || c == 225; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// A word that names a key by itself: "F1" to "F12", "RETURN", one letter or digit.
std::optional<Key> keyOfWord(std::string_view word) {
    if (word == "RETURN") return keys::kEnter;
    if (word.size() == 1 && isAsciiAlnum(static_cast<unsigned char>(word[0]))) return Key(word);
    if (word.size() >= 2 && word.size() <= 3 && word[0] == 'F' &&
        std::all_of(word.begin() + 1, word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int n = std::atoi(std::string(word.substr(1)).c_str());
        if (n >= 1 && n <= 12) return keys::function(n);
    }
    return std::nullopt;
}

// The Enter sign from `at`: "<┘", "<─┘", or the Enter arrow, lines and corner; its end.
std::optional<std::size_t> enterSignEnd(std::string_view codes, std::size_t at) {
    const auto c = static_cast<unsigned char>(codes[at]);
    if (c != '<' && c != kEnterArrow) return std::nullopt;
    std::size_t end = at + 1;
    while (end < codes.size() && static_cast<unsigned char>(codes[end]) == kEnterLine) ++end;
    if (end < codes.size() && static_cast<unsigned char>(codes[end]) == kEnterCorner) return end + 1;
    return std::nullopt;
}

bool isEnterSignPart(std::string_view codes) {
    return !codes.empty() && std::all_of(codes.begin(), codes.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code == kEnterArrow || code == kEnterLine || code == kEnterCorner;
    });
}

// A key named in a text, by the characters it spans.
struct Named {
    std::size_t begin = 0, end = 0;
    Key key;
};

// The keys a bottom-line text names. A letter before "=", "<>=" or in brackets names a
// quantity ("U= ", "f<>=", "u(t)"), and "2 x" counts presses: neither is a key.
std::vector<Named> keysNamedIn(std::string_view codes) {
    if (isEnterSignPart(codes)) return {{0, codes.size(), keys::kEnter}};
    std::vector<Named> named;
    for (std::size_t i = 0; i < codes.size();) {
        if (const auto end = enterSignEnd(codes, i)) {
            named.push_back({i, *end, keys::kEnter});
            i = *end;
            continue;
        }
        if (!isWordCode(static_cast<unsigned char>(codes[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < codes.size() && isWordCode(static_cast<unsigned char>(codes[end]))) ++end;
        const std::string_view word = codes.substr(i, end - i);
        std::size_t next = end;
        while (next < codes.size() && codes[next] == ' ') ++next;
        const char after = next < codes.size() ? codes[next] : '\0';
        const bool quantity = word.size() == 1 && (after == '=' || after == '<' || after == '(' || (i > 0 && codes[i - 1] == '('));
        const bool count = word.size() == 1 && codes.substr(end).starts_with(" x ");
        if (count) {
            i = end + 3;
            continue;
        }
        if (const auto key = keyOfWord(word); key && !quantity) named.push_back({i, end, *key});
        i = end;
    }
    return named;
}

// The key of a menu line's choice: "= 3", "= F1", "=  RETURN = " or "Xc = b" (a name
// before the "=" takes a letter only, so that "phi(R) = 0" is no choice).
std::optional<Key> choiceKey(const Text& t) {
    if (t.font != kMenuFont && t.font != kMenuNoteFont) return std::nullopt;
    std::string_view text = trimmed(t.cp437);
    if (text.ends_with('=')) text = trimmed(text.substr(0, text.size() - 1));
    const std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view before = trimmed(text.substr(0, equals)), after = trimmed(text.substr(equals + 1));
    if (after.empty()) return std::nullopt;
    if (const auto end = enterSignEnd(after, 0); end && *end == after.size()) return keys::kEnter;
    const auto key = keyOfWord(after);
    if (!key || (!before.empty() && !(key->size() == 1 && std::isalpha(static_cast<unsigned char>((*key)[0]))))) {
        return std::nullopt;
    }
    return key;
}

// The pixel where character `index` of the text begins.
int edgeOf(const Text& t, std::size_t index) {
    const Font& font = fontOf(t.font);
    int x = t.x;
    for (std::size_t i = 0; i < index && i < t.cp437.size(); ++i) {
        x += font.glyph(static_cast<std::uint8_t>(t.cp437[i])).width + t.spacing;
    }
    return x;
}

// Menu lines: the line of the choice, from its first text to its key, and the lines
// just under it that are no choices of their own.
void addChoices(const std::vector<Text>& body, std::vector<Pressable>& out) {
    std::vector<std::pair<const Text*, Key>> choices;
    for (const Text& t : body) {
        if (auto key = choiceKey(t)) choices.emplace_back(&t, std::move(*key));
    }
    const auto onAChoiceRow = [&](const Text& t) {
        return std::any_of(choices.begin(), choices.end(), [&](const auto& c) { return sameRow(*c.first, t); });
    };
    for (const auto& [choicePointer, key] : choices) {
        const Text& choice = *choicePointer;
        Pressable line{choice.x, choice.y, right(choice), bottom(choice), key};
        for (const Text& t : body) {
            if (!sameRow(t, choice)) continue;
            if (t.x < choice.x) {
                line.left = std::min(line.left, t.x);
            } else if (t.x - line.right > kNextToPixels) {
                continue;
            }
            line.right = std::max(line.right, right(t));
            line.top = std::min(line.top, t.y);
            line.bottom = std::max(line.bottom, bottom(t));
        }
        for (bool grew = true; grew;) {
            grew = false;
            for (const Text& t : body) {
                const bool under = t.y >= line.bottom - kSameRowPixels && t.y <= line.bottom + kBelongingGap;
                const bool within = t.x >= line.left && right(t) <= line.right;
                if (!under || !within || bottom(t) <= line.bottom || onAChoiceRow(t)) continue;
                line.bottom = bottom(t);
                grew = true;
            }
        }
        out.push_back(std::move(line));
    }
}

// The inner sign of a key cap: an arrow (font 31) or a letter (font 32) just inside it.
std::optional<Key> capKey(const Text& cap, const Text& inner) {
    if (inner.x <= cap.x || inner.x > cap.x + 6 || inner.y < cap.y || inner.y > cap.y + 4 || inner.cp437.size() != 1) {
        return std::nullopt;
    }
    const auto code = static_cast<unsigned char>(inner.cp437[0]);
    if (inner.font == kSmallFont) return isAsciiAlnum(code) ? std::optional<Key>(Key(inner.cp437)) : std::nullopt;
    switch (code) {
        case kSolidUp: return keys::kUp;
        case kSolidDown: return keys::kDown;
        case kSolidRight: return keys::kRight;
        case kSolidLeft: return keys::kLeft;
        default: return std::nullopt;
    }
}

// The bottom line: key caps, the keys its texts name, and a name just before a key.
void addLegend(const std::vector<Text>& legend, std::vector<Pressable>& out) {
    const std::size_t first = out.size();
    std::vector<bool> used(legend.size());
    for (std::size_t c = 0; c < legend.size(); ++c) {
        const Text& cap = legend[c];
        if (cap.cp437.empty() || static_cast<unsigned char>(cap.cp437[0]) != kKeyCap) continue;
        for (std::size_t i = 0; i < legend.size(); ++i) {
            if (i == c || used[i]) continue;
            if (const auto key = capKey(cap, legend[i])) {
                out.push_back({cap.x, kBottomLineTop, edgeOf(cap, 1), kPageHeight, *key});
                used[c] = used[i] = true;
                break;
            }
        }
    }
    std::vector<const Text*> names;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        if (used[i]) continue;
        const Text& t = legend[i];
        const std::vector<Named> named = keysNamedIn(t.cp437);
        if (named.empty() && trimmed(t.cp437).ends_with('=')) names.push_back(&t);
        // The text is shared among its keys, each up to the middle of the gap to the next.
        for (std::size_t k = 0; k < named.size(); ++k) {
            const int left = k == 0 ? t.x : (edgeOf(t, named[k - 1].end) + edgeOf(t, named[k].begin)) / 2;
            const int rightEdge = k + 1 == named.size() ? right(t) : (edgeOf(t, named[k].end) + edgeOf(t, named[k + 1].begin)) / 2;
            out.push_back({left, kBottomLineTop, rightEdge, kPageHeight, named[k].key});
        }
    }
    for (const Text* name : names) {
        Pressable* nearest = nullptr;
        for (std::size_t p = first; p < out.size(); ++p) {
            const int gap = out[p].left - right(*name);
            if (gap >= -kSameRowPixels && gap <= kNextToPixels && (!nearest || out[p].left < nearest->left)) nearest = &out[p];
        }
        if (nearest) nearest->left = std::min(nearest->left, name->x);
    }
}

// The text's ink still shows its colour, in every pixel of the characters looked at (all
// of a short text, a dozen spread over a long one): a key the page shows now, not one that
// an overlapping text or the page drawn over it happens to share pixels with.
constexpr std::size_t kCharactersLookedAt = 12;
bool shownWhole(const Text& t) {
    const Screen& page = screen();
    const Font& font = fontOf(t.font);
    const std::size_t step = std::max<std::size_t>(1, t.cp437.size() / kCharactersLookedAt);
    int left = t.x;
    for (std::size_t i = 0; i < t.cp437.size(); ++i) {
        const Glyph& glyph = font.glyph(static_cast<std::uint8_t>(t.cp437[i]));
        if (i % step == 0) {
            for (int row = 0; row < glyph.height(); ++row) {
                for (std::uint32_t bits = glyph.rows[row]; bits != 0;) {
                    const int column = std::countl_zero(bits);
                    const int x = left + column, y = t.y + row;
                    if (!Screen::onPage(x, y) || page.at(x, y) != t.colour) return false;
                    bits &= ~(0x80000000u >> column);
                }
            }
        }
        left += glyph.width + t.spacing;
    }
    return true;
}

// A question on the page ("... verlassen  j oder <┘ / n  ?"): its answers are the
// letters standing alone in it, and an Enter sign drawn beside them.
bool isQuestion(const Text& t) {
    return (t.font == kMenuFont || t.font == kMenuNoteFont) && trimmed(t.cp437).ends_with('?') && t.cp437.size() > 2;
}

constexpr int kAnswerMargin = 6;  // an answer's place reaches this far beside its letter

void addAnswers(const std::vector<Text>& body, std::vector<Pressable>& out) {
    for (const Text& question : body) {
        if (!isQuestion(question)) continue;
        const int top = question.y - kSameRowPixels, under = bottom(question) + kSameRowPixels;
        for (const Named& answer : keysNamedIn(question.cp437)) {
            out.push_back({edgeOf(question, answer.begin) - kAnswerMargin, top,
                           edgeOf(question, answer.end) + kAnswerMargin, under, answer.key});
        }
        std::optional<Pressable> enter;
        for (const Text& t : body) {
            if (!isEnterSignPart(t.cp437) || !sameRow(t, question)) continue;
            if (!enter) enter = Pressable{t.x, top, right(t), under, keys::kEnter};
            enter->left = std::min(enter->left, t.x - kAnswerMargin);
            enter->right = std::max(enter->right, right(t) + kAnswerMargin);
        }
        if (enter) out.push_back(*enter);
    }
}

bool goesOnWithAnyKey(const std::vector<Text>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const Text& t) {
        return t.cp437.find("beliebige") != std::string_view::npos && t.cp437.find("Taste") != std::string_view::npos;
    });
}

// The end of a topic's page: no menu line and no key anywhere, the foot line showing the
// maker's banner alone; the page waits for any key.
bool endsWithAnyKey(const std::vector<Text>& legend, const std::vector<Pressable>& places) {
    return places.empty() && std::any_of(legend.begin(), legend.end(), [](const Text& t) {
        return t.cp437.find("Nortavo") != std::string_view::npos;
    });
}

// How far the pixel lies outside the place (0 inside).
int distance(const Pressable& p, int x, int y) {
    const int dx = x < p.left ? p.left - x : x >= p.right ? x - p.right + 1 : 0;
    const int dy = y < p.top ? p.top - y : y >= p.bottom ? y - p.bottom + 1 : 0;
    return std::max(dx, dy);
}

// The places, worked out once per picture of the page: the pointer moving over a page
// that stays as it is costs a look-up only.
struct Made {
    std::uint64_t forGeneration = ~std::uint64_t{0};
    std::vector<Pressable> places;
};
Made& made() {
    static Made m;
    return m;
}

}  // namespace

void follow(bool on) {
    page_text::followForPointer(on);
    made() = Made{};
}

std::vector<Pressable> pressables() {
    Made& m = made();
    if (m.forGeneration == screen().generation) return m.places;

    // Of the texts followed, those the page shows whole and that can make a place: the
    // bottom line's, the choices', the texts on a choice's row or just under it, and a
    // prompt that takes any key. Looking at the pixels of those few only keeps a press
    // cheap on a page full of texts.
    std::vector<Text> texts = page_text::followedTexts();
    std::vector<std::pair<int, int>> choiceRows;  // top and bottom of each shown choice
    std::vector<const Text*> questions;
    for (const Text& t : texts) {
        if (t.y >= kBottomLineTop) continue;
        if (choiceKey(t) && shownWhole(t)) choiceRows.emplace_back(t.y, bottom(t));
        if (isQuestion(t)) questions.push_back(&t);
    }
    const auto mayMakeAPlace = [&](const Text& t) {
        if (t.y >= kBottomLineTop || t.cp437.find("beliebige") != std::string_view::npos) return true;
        if (std::any_of(questions.begin(), questions.end(), [&](const Text* q) { return sameRow(*q, t); })) return true;
        return std::any_of(choiceRows.begin(), choiceRows.end(), [&](const auto& row) {
            return centre(t) >= row.first - kSameRowPixels && t.y <= row.second + kMostLinesUnderAChoice;
        });
    };
    std::erase_if(texts, [&](const Text& t) { return !mayMakeAPlace(t) || !shownWhole(t); });
    std::vector<Text> body, legend;
    for (const Text& t : texts) {
        if (t.y >= kBottomLineTop) {
            legend.push_back(t);
        } else if (t.y >= kTitleBarBottom) {
            body.push_back(t);
        }
    }
    std::vector<Pressable>& made = m.places;
    made.clear();
    // A page that goes on with any key takes it wherever it is pressed, on what it shows
    // of the menu under it too.
    if (goesOnWithAnyKey(texts)) {
        made.push_back({0, 0, kPageWidth, kPageHeight, keys::kSpace, true});
    } else {
        addChoices(body, made);
        addAnswers(body, made);
        addLegend(legend, made);
        if (endsWithAnyKey(legend, made)) made.push_back({0, 0, kPageWidth, kPageHeight, keys::kSpace, true});
    }
    m.forGeneration = screen().generation;
    return made;
}

std::optional<Key> keyAt(int x, int y) {
    if (!Screen::onPage(x, y)) return std::nullopt;
    const std::vector<Pressable> places = pressables();
    const Pressable* best = nullptr;
    int bestDistance = 0;
    for (const Pressable& p : places) {
        const int d = distance(p, x, y);
        if (d > kReachPixels) continue;
        const bool better = !best || (best->anywhere && !p.anywhere) || (best->anywhere == p.anywhere && d < bestDistance);
        if (better) {
            best = &p;
            bestDistance = d;
        }
    }
    return best ? std::optional<Key>(best->key) : std::nullopt;
}

bool repeatsWhenHeld(const Key& key) {
    if (key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight) return true;
    for (int n = 3; n <= 8; ++n) {
        if (key == keys::function(n)) return true;
    }
    return false;
}

}  // namespace tarnivel::pressable_keys
