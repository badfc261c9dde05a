// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a page's texts against each other, the frame and the drawings.
#include "tests/support/page_layout.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {

namespace {

// Only the horizontal frame lines stand here; layoutFaults tests the vertical ones as limits on x.
constexpr int kFrameRows[] = {0, 16, 463, 479};

// The ink box of one character, in page pixels; empty characters have none.
struct CharBox {
    // Inclusive edges, and not clipped: a text drawn partly outside the page has a box that
    // reaches outside it, so code that reads the page checks the range itself.
    int x1, y1, x2, y2;
    std::size_t text;
    int left;  // where the character's cell begins
    // Not owned: it points at the glyph that the font handed out.
    const Glyph* glyph;
};

// Steps through the codes as inkPixels does, and the two must keep the same advance. A blank moves
// the position on but adds no box, so a text of blanks gives an empty list. All 32 columns are
// scanned whatever the glyph's width.
std::vector<CharBox> charBoxes(const TracedText& t, std::size_t index) {
    std::vector<CharBox> boxes;
    const Font& font = fontForSlot(t.font);
    int left = t.x;
    for (unsigned char code : t.codes) {
        const Glyph& g = font.glyph(code);
        // The edges start inside out, so the first ink pixel found sets all four; a blank leaves
        // x2 at -1 and is dropped below.
        CharBox box{1 << 20, 1 << 20, -1, -1, index, left, &g};
        for (int row = 0; row < g.height(); ++row)
            for (int column = 0; column < 32; ++column)
                if (g.ink(column, row)) {
                    box.x1 = std::min(box.x1, left + column);
                    box.x2 = std::max(box.x2, left + column);
                    box.y1 = std::min(box.y1, t.y + row);
                    box.y2 = std::max(box.y2, t.y + row);
                }
        if (box.x2 >= 0) boxes.push_back(box);
        // With a glyph 8 wide and a spacing of 1 the next cell begins 9 pixels further right.
        left += g.width + t.spacing;
    }
    return boxes;
}

std::string describe(const TracedText& t) {
    return std::string("\"").append(cp437ToUtf8(t.codes)) + "\" at (" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
}


// The texts of a trace still on the page, from the last line that contains `firstText`
// on, each with the boxes of its characters (CharBox::text indexes `texts`).
struct ShownTexts {
    std::vector<TracedText> texts;
    std::vector<CharBox> boxes;
};

// The trace says what was drawn and screen() what is left of it, so this has to run while the page
// still stands as the trace's last line left it.
ShownTexts shownTexts(const std::string& trace, const std::string& firstText) {
    const auto from = firstText.empty() ? std::string::npos : trace.rfind(firstText);
    // If firstText is empty or not found, the whole trace is read. If it is in the very first
    // line, rfind gives npos, and adding 1 wraps that to 0.
    const auto lineStart = from == std::string::npos ? 0 : trace.rfind('\n', from) + 1;
    std::vector<TracedText> drawn = tracedTexts(trace.substr(lineStart));
    const Screen& page = screen();

    // A text none of whose ink shows its colour, apart from where later texts drew, was
    // erased; a text drawn again at its place was replaced.
    std::map<std::pair<int, int>, std::size_t> lastAt;
    // A later text at the same place overwrites the index, so the map ends up with the last one
    // drawn there.
    for (std::size_t i = 0; i < drawn.size(); ++i) lastAt[{drawn[i].x, drawn[i].y}] = i;
    std::vector<std::vector<CharBox>> drawnBoxes;
    for (std::size_t i = 0; i < drawn.size(); ++i) drawnBoxes.push_back(charBoxes(drawn[i], i));
    auto inkedAt = [&](std::size_t i, int x, int y) {
        return std::any_of(drawnBoxes[i].begin(), drawnBoxes[i].end(), [&](const CharBox& b) {
            return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2 && b.glyph->ink(x - b.left, y - drawn[i].y);
        });
    };
    // One surviving pixel is enough. Pixels that a later text also inked prove nothing either way
    // and are passed over, so a text wholly covered by later ink counts as gone, and so does one
    // without ink.
    auto stillShown = [&](std::size_t i) {
        for (const CharBox& b : drawnBoxes[i])
            for (int y = b.y1; y <= b.y2; ++y)
                for (int x = b.x1; x <= b.x2; ++x) {
                    if (!b.glyph->ink(x - b.left, y - drawn[i].y)) continue;
                    bool later = false;
                    for (std::size_t j = i + 1; j < drawn.size() && !later; ++j) later = inkedAt(j, x, y);
                    if (!later && page.at(x, y) == (drawn[i].colour & 15)) return true;
                }
        return false;
    };
    ShownTexts shown;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // The place is looked up first, which spares replaced texts the pixel scan.
        if (lastAt[{drawn[i].x, drawn[i].y}] != i || !stillShown(i)) continue;
        for (CharBox box : drawnBoxes[i]) {
            // The index still counts in drawn and must now count in shown.texts, whose size is the
            // place this text is about to get. If drawn text 0 was dropped, the boxes of drawn
            // text 1 get 0.
            box.text = shown.texts.size();
            shown.boxes.push_back(box);
        }
        shown.texts.push_back(drawn[i]);
    }
    return shown;
}

// The box is tested first, so the glyph is asked only about rows and columns it was scanned over.
bool isInk(const ShownTexts& shown, const CharBox& b, int x, int y) {
    return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2 && b.glyph->ink(x - b.left, y - shown.texts[b.text].y);
}

}  // namespace

std::vector<PagePixel> inkPixels(const TracedText& t) {
    std::vector<PagePixel> pixels;
    const Font& font = fontForSlot(t.font);
    int left = t.x;
    for (unsigned char code : t.codes) {
        const Glyph& glyph = font.glyph(code);
        for (int row = 0; row < glyph.height(); ++row) {
            for (int column = 0; column < 32; ++column) {
                if (glyph.ink(column, row)) pixels.push_back({left + column, t.y + row});
            }
        }
        left += glyph.width + t.spacing;
    }
    return pixels;
}

// Checks each character by itself against the frame and the page, then each pair of characters
// from different texts.
std::vector<std::string> layoutFaults(const std::string& trace, const std::string& firstText) {
    const ShownTexts visible = shownTexts(trace, firstText);
    const std::vector<TracedText>& texts = visible.texts;
    const std::vector<CharBox>& boxes = visible.boxes;
    const Screen& page = screen();

    std::vector<std::string> faults;
    for (const CharBox& b : boxes) {
        const TracedText& t = texts[b.text];
        // Any row within the box counts, not just its edges: ink from y 10 to 20 crosses the line
        // at 16.
        const bool onFrameRow = std::any_of(std::begin(kFrameRows), std::end(kFrameRows),
                                            [&](int row) { return b.y1 <= row && row <= b.y2; });
        if (b.x1 < 1 || b.x2 > kPageWidth - 2 || onFrameRow) faults.push_back(describe(t) + " touches the frame");
        // The loops are clipped so that page.at gets only points on the page; what sticks out was
        // already reported as touching the frame.
        for (int y = std::max(b.y1, 0); y <= std::min(b.y2, kPageHeight - 1); ++y)
            for (int x = std::max(b.x1, 0); x <= std::min(b.x2, kPageWidth - 1); ++x) {
                const bool ink = b.glyph->ink(x - b.left, y - t.y);
                const int shown = page.at(x, y);
                // Non-ink pixels of the box must be background, so a line running through the gap
                // inside a letter is found as well.
                if (ink ? shown != t.colour : !isBackground(shown))
                    faults.push_back(describe(t) + ": pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                                     std::to_string(shown));
            }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // With a.x2 = 10 a box starting at x 11 is reported and one starting at 12 is not,
            // provided their rows come as near. Characters of one text may touch.
            const CharBox &a = boxes[i], &b = boxes[j];
            // boxes that touch count too: two texts need a free pixel between them
            if (a.text != b.text && a.x1 <= b.x2 + 1 && b.x1 <= a.x2 + 1 && a.y1 <= b.y2 + 1 && b.y1 <= a.y2 + 1)
                faults.push_back(describe(texts[a.text]) + " overlaps " + describe(texts[b.text]));
        }
    // Several character pairs of the same two texts give the same message. Sorting brings equal
    // ones together, as unique drops only neighbours.
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

// A pixel is a fault if it has the label's colour, belongs to no shown text and lies within
// clearance steps of the label's ink, diagonals included. With a clearance of 2, a pixel two
// columns away has one free pixel between and is reported; three columns away it passes.
std::vector<std::string> crowdedLabels(const std::string& trace, const std::string& firstText, int clearance) {
    const ShownTexts shown = shownTexts(trace, firstText);
    const Screen& page = screen();
    // Holds the ink of all shown texts, not just the label's own, so a neighbouring label in the
    // same colour is not taken for a drawing.
    std::vector<bool> textInk(static_cast<std::size_t>(kPageWidth * kPageHeight));
    auto at = [](int x, int y) { return static_cast<std::size_t>(y * kPageWidth + x); };
    auto onPage = [](int x, int y) { return x >= 0 && y >= 0 && x < kPageWidth && y < kPageHeight; };
    for (const CharBox& b : shown.boxes)
        for (int y = b.y1; y <= b.y2; ++y)
            for (int x = b.x1; x <= b.x2; ++x)
                if (onPage(x, y) && isInk(shown, b, x, y)) textInk[at(x, y)] = true;
    std::vector<std::string> faults;
    for (const CharBox& b : shown.boxes) {
        const TracedText& t = shown.texts[b.text];
        // The box widened by the clearance holds every pixel that can be near enough. It may reach
        // off the page, so onPage has to be asked before page.at.
        for (int y = b.y1 - clearance; y <= b.y2 + clearance; ++y)
            for (int x = b.x1 - clearance; x <= b.x2 + clearance; ++x) {
                if (!onPage(x, y) || page.at(x, y) != (t.colour & 15) || textInk[at(x, y)]) continue;
                // a drawing of the text's colour: is it that near to the character's ink?
                bool near = false;
                // Being near the box is not enough, since its corners may be empty; the distance
                // is taken to the ink itself.
                for (int dy = -clearance; dy <= clearance && !near; ++dy)
                    for (int dx = -clearance; dx <= clearance && !near; ++dx) near = isInk(shown, b, x + dx, y + dy);
                if (near)
                    faults.push_back(describe(t) + ": a drawing in its colour at (" + std::to_string(x) + "," +
                                     std::to_string(y) + ")");
            }
    }
    // A pixel near two characters of one text is reported twice until the duplicates go.
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

}  // namespace tarnivel::testing
