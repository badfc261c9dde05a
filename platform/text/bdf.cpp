// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/bdf.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnivel {

namespace {

// Carriage returns separate words too, so lines ending in CR LF read like those ending in LF. The
// words are views into the line's text, not copies.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        // A last line without a newline ends at the end of the text; pos_ then lies one past it,
        // and the next call returns false.
        const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNumber_;
        return true;
    }

    // Names the line read last, so a check made on a finished glyph reports its ENDCHAR line.
    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error("BDF line " + std::to_string(lineNumber_) + ": " + message);
    }

    int number(std::string_view word) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops without an error at the first character that does not fit: "12x" gives
        // 12, and only the end pointer shows that the word was not used up.
        if (error != std::errc{} || end != word.data() + word.size()) fail("not a number: " + std::string(word));
        return value;
    }

    // Returns one to eight hex digits at the top of 32 bits: "A0" is 0xA0, shifted left by 32 - 8
    // = 24 to 0xA0000000.
    std::uint32_t hexRow(std::string_view word) const {
        std::uint32_t value = 0;
        if (word.empty() || word.size() > 8) fail("bad bitmap row: " + std::string(word));
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (error != std::errc{} || end != word.data() + word.size()) fail("bad bitmap row: " + std::string(word));
        // Left-align: the row's first hex digit holds the leftmost pixels.
        return word.size() == 8 ? value : value << (32 - 4 * word.size());
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

// A glyph's lines are gathered here and placed only after ENDCHAR. A code or width still at -1 was
// not given; a missing BBX leaves an empty box.
struct PendingGlyph {
    int code = -1;
    int width = -1;
    int boxWidth = 0, boxHeight = 0, boxX = 0, boxY = 0;
    std::vector<std::uint32_t> bitmap;
};

}  // namespace

Font parseBdf(std::string_view text) {
    Reader reader(text);
    Font font;
    std::string_view line;
    if (!reader.next(line) || words(line).empty() || words(line)[0] != "STARTFONT") reader.fail("no STARTFONT");
    int descent = -1;
    int boundingHeight = 0;
    bool ascentSeen = false;
    bool ended = false;

    while (!ended && reader.next(line)) {
        const auto w = words(line);
        if (w.empty()) continue;
        const std::string_view key = w[0];
        if (key == "FONT" && w.size() > 1) {
            // FONT fills only an empty name, while a quoted FAMILY_NAME overwrites it, so a family
            // name that is not empty wins whichever line comes first.
            if (font.name.empty()) font.name = std::string(line.substr(line.find(w[1])));
        } else if (key == "FAMILY_NAME" && w.size() > 1) {
            const std::size_t open = line.find('"');
            const std::size_t close = line.rfind('"');
            if (open != std::string_view::npos && close > open) font.name = std::string(line.substr(open + 1, close - open - 1));
        } else if (key == "FONTBOUNDINGBOX" && w.size() == 5) {
            boundingHeight = reader.number(w[2]);
        } else if (key == "FONT_ASCENT" && w.size() == 2) {
            font.ascent = reader.number(w[1]);
            ascentSeen = true;
        } else if (key == "FONT_DESCENT" && w.size() == 2) {
            descent = reader.number(w[1]);
        } else if (key == "STARTCHAR") {
            // Glyphs are placed against the ascent as they are read, so it must be known by now.
            if (!ascentSeen) reader.fail("glyph before FONT_ASCENT");
            PendingGlyph glyph;
            bool inBitmap = false;
            bool closed = false;
            while (!closed && reader.next(line)) {
                const auto g = words(line);
                if (g.empty()) continue;
                // After BITMAP, each line that is not blank is a row until ENDCHAR, whatever its
                // first word looks like.
                if (inBitmap && g[0] != "ENDCHAR") {
                    glyph.bitmap.push_back(reader.hexRow(g[0]));
                } else if (g[0] == "ENCODING" && g.size() >= 2) {
                    glyph.code = reader.number(g[1]);
                } else if (g[0] == "DWIDTH" && g.size() >= 2) {
                    glyph.width = reader.number(g[1]);
                } else if (g[0] == "BBX" && g.size() == 5) {
                    glyph.boxWidth = reader.number(g[1]);
                    glyph.boxHeight = reader.number(g[2]);
                    glyph.boxX = reader.number(g[3]);
                    glyph.boxY = reader.number(g[4]);
                } else if (g[0] == "BITMAP") {
                    inBitmap = true;
                } else if (g[0] == "ENDCHAR") {
                    closed = true;
                }
            }
            if (!closed) reader.fail("glyph without ENDCHAR");
            // Comes before the checks below, so a skipped glyph, or one without ENCODING, may lack
            // a width or have too few rows; its numbers and hex rows must still be readable.
            if (glyph.code < 0 || glyph.code > 255) continue;
            if (glyph.width < 0) reader.fail("glyph " + std::to_string(glyph.code) + " has no DWIDTH");
            if (static_cast<int>(glyph.bitmap.size()) != glyph.boxHeight) {
                reader.fail("glyph " + std::to_string(glyph.code) + ": bitmap rows do not match BBX");
            }
            // Blank rows above the box: with an ascent of 12, boxY -2 and a height of 10, top is
            // 12 - 8 = 4. The glyph then has 14 rows, the last two below the baseline.
            const int top = font.ascent - (glyph.boxY + glyph.boxHeight);
            if (glyph.boxHeight > 0 && top < 0) reader.fail("glyph " + std::to_string(glyph.code) + " rises above the cell");
            if (glyph.boxX < 0 || glyph.boxX + glyph.boxWidth > 32) {
                reader.fail("glyph " + std::to_string(glyph.code) + " is wider than 32 pixels");
            }
            Glyph& slot = font.glyphs[glyph.code];
            if (slot.present) reader.fail("code " + std::to_string(glyph.code) + " defined twice");
            slot.present = true;
            slot.width = glyph.width;
            if (glyph.boxHeight > 0) {
                slot.rows.assign(top, 0);
                // Clears padding bits right of the box before the row moves to its column: a width
                // of 5 keeps 0xF8000000, which boxX 2 moves to 0x3E000000. Width 0 has its own
                // case because shifting 32 bits by 32 is undefined.
                const std::uint32_t mask = glyph.boxWidth == 0 ? 0 : ~std::uint32_t{0} << (32 - glyph.boxWidth);
                for (std::uint32_t row : glyph.bitmap) slot.rows.push_back((row & mask) >> glyph.boxX);
            }
        } else if (key == "ENDFONT") {
            ended = true;
        }
    }
    if (!ended) reader.fail("no ENDFONT");
    if (!ascentSeen) reader.fail("no FONT_ASCENT");
    // A descent of 0 counts as given; only without one does the height of FONTBOUNDINGBOX decide.
    font.cellHeight = descent >= 0 ? font.ascent + descent : boundingHeight;
    for (const Glyph& g : font.glyphs) {
        // Checked only now because FONT_DESCENT and FONTBOUNDINGBOX may come after the glyphs.
        if (g.height() > font.cellHeight) reader.fail("a glyph reaches below the cell");
    }
    return font;
}

}  // namespace tarnivel
