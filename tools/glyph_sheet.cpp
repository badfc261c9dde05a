// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// glyph_sheet: pictures of the fonts, to review them as a learner sees them.
//
//   glyph_sheet <31|32|34|35|cell> OUT.png [scale]   all 256 codes of one font
//   glyph_sheet sample OUT.png [scale]               a page of text in every font
//
// On a sheet every code has a box the width of its glyph's advance (light blue) and
// its code above it; a code the font lacks is a pale red box, an empty glyph of
// width 0 a thin red line. Pictures are scaled up by whole pixels (default 3).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/text/font.h"
#include "platform/text/glyphs.h"
#include "platform/outputs/png_writer.h"
#include "platform/page/screen.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"

namespace tarnivel {
namespace {

// Draws pictures in memory and saves them as PNG files, in one of two ways. A font sheet walks all
// 256 codes and paints each glyph into a Picture directly. The sample draws through the program's
// own page calls on the shared screen, converts the finished page to RGB and copies it into a
// Picture. Both end in Picture::writeScaled, whose error text travels back to main: empty means
// written, other text gives exit status 1, and wrong arguments give 2.
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kAdvance{214, 228, 255};
constexpr Rgb kMissing{255, 222, 222};
constexpr Rgb kEmpty{220, 40, 40};
constexpr Rgb kLabel{120, 120, 120};

// An RGB canvas stored row by row, so pixel (x, y) is at y * width_ + x. It starts out as blank
// paper and is enlarged only while being written, so all drawing uses unscaled coordinates.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(width * height, kPaper) {}

    // The other drawing methods paint through here, so a shape reaching over an edge is clipped.
    // Without the test, an x past the right edge would land in the next row.
    void set(int x, int y, Rgb colour) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[y * width_ + x] = colour;
    }
    // w and h are counts, not corners: a width of 1 paints one column and a width of 0 paints
    // nothing.
    void fill(int x, int y, int w, int h, Rgb colour) {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx) set(xx, yy, colour);
    }
    // Draws a glyph's set pixels with its cell's top-left corner at (x, y).
    void glyph(const Glyph& g, int x, int y, Rgb colour) {
        // Tries 32 columns instead of stopping at g.width, so ink reaching beyond the advance
        // shows up on the sheet. Pixels without ink are left alone, which lets the background
        // painted earlier show through.
        for (int row = 0; row < g.height(); ++row)
            for (int column = 0; column < 32; ++column)
                if (g.ink(column, row)) set(x + column, y + row, colour);
    }
    // A label in the small font.
    void label(const std::string& text, int x, int y) {
        const Font& small = fontForSlot(kFontSmall);
        // The bytes are used directly as font codes, with no UTF-8 decoding. Taking them as
        // unsigned keeps codes above 127 from turning negative where char is signed.
        for (unsigned char code : text) {
            glyph(small.glyph(code), x, y, kLabel);
            x += small.glyph(code).width;
        }
    }

    std::string writeScaled(const std::string& path, int scale) const {
        std::vector<std::uint8_t> rgb;
        // The cast comes first so that the whole product is computed in size_t. A 100 x 50 picture
        // at scale 3 reserves 100 * 50 * 3 * 3 * 3 = 135000 bytes.
        rgb.reserve(static_cast<std::size_t>(width_) * height_ * 3 * scale * scale);
        for (int y = 0; y < height_ * scale; ++y) {
            for (int x = 0; x < width_ * scale; ++x) {
                // Integer division leads each output pixel back to its source: at scale 3, columns
                // 0 to 2 read source column 0 and columns 3 to 5 read column 1. Pixels become
                // plain squares without blending.
                const Rgb& p = pixels_[(y / scale) * width_ + x / scale];
                rgb.insert(rgb.end(), {p.r, p.g, p.b});
            }
        }
        return writePngRgb(path, width_ * scale, height_ * scale, rgb);
    }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

std::string drawSheet(const Font& font, const std::string& path, int scale) {
    int widest = 8;
    for (const Glyph& g : font.glyphs) widest = std::max(widest, g.width);
    // The added 4 is the gap to the next box. A widest glyph of 8 gives a box of 15 + 4 = 19, one
    // of 20 gives 24.
    const int boxWidth = std::max(widest, 15) + 4;  // room for a three-digit label
    const int labelHeight = 9;
    const int boxHeight = labelHeight + font.cellHeight + 4;
    // The extra 4 is the left and top margin; the right and bottom margins come from the gap
    // inside the last boxes. Boxes 19 wide make a picture 16 * 19 + 4 = 308 wide.
    Picture picture(16 * boxWidth + 4, 16 * boxHeight + 4);
    for (int code = 0; code < 256; ++code) {
        // Sixteen codes to a row: code 65 stands in column 1 (65 % 16) of row 4 (65 / 16), which
        // with boxes 19 wide puts x at 23.
        const int x = 4 + (code % 16) * boxWidth;
        const int y = 4 + (code / 16) * boxHeight;
        picture.label(std::to_string(code), x, y);
        const Glyph& g = font.glyph(static_cast<std::uint8_t>(code));
        const int top = y + labelHeight;
        // Tested before the width, so that a missing glyph whose width is 0 is not shown as an
        // empty one.
        if (!g.present) {
            picture.fill(x, top, boxWidth - 4, font.cellHeight, kMissing);
        } else if (g.width == 0) {
            // An advance box of width 0 would be invisible, so one column is painted in its place.
            picture.fill(x, top, 1, font.cellHeight, kEmpty);
        } else {
            // The advance goes first, because fill would cover ink already drawn.
            picture.fill(x, top, g.width, font.cellHeight, kAdvance);
            picture.glyph(g, x, top, kInk);
        }
    }
    return picture.writeScaled(path, scale);
}

// A page in the program's manner: the menu's title banner, menu lines, an explanatory
// paragraph, a formula box, key hints with key caps, the end question with its
// Enter-key sign, and lines in the cell font.
std::string drawSample(const std::string& path, int scale) {
    // The drawing calls below take no page argument; they work on this shared page, so its earlier
    // contents are cleared first.
    Screen& page = screen();
    page.pixels.fill(0);
    page.backgroundColour = 63;
    // These are colour numbers for the page, not Rgb values; pageRgb turns them into RGB at the
    // end.
    constexpr int blue = 1, red = 4, lightGrey = 7, darkGrey = 8, lightBlue = 9, yellow = 14, white = 15;
    fillBox(0, 0, 639, 16, lightBlue);
    // TextOut takes y before x, while fillBox and drawLine take x first. The bar is filled before
    // its text, as are the other boxes on this page.
    TextOut(0, 70, white, kFontTitle, 1, ">>>>>         Tarnivel         <<<<<");
    drawLine(0, 16, 639, 16, darkGrey);
    TextOut(30, 30, darkGrey, kFontBold, 1, "* Entstehung einer sinusförmigen Wechselspannung  ");
    TextOut(30, 500, darkGrey, kFontBold, 1, "= 1");
    TextOut(42, 50, darkGrey, kFontNormal, 1, "  Sinusförmige Darstellung und Zeigerdarstellung");
    TextOut(57, 30, darkGrey, kFontBold, 1, "* Wechselstromkenngrößen");
    TextOut(57, 500, darkGrey, kFontBold, 1, "= 3");
    TextOut(69, 50, darkGrey, kFontNormal, 1, "  Scheitelwert - Effektivwert - Spitze-Spitze-Wert   ");
    TextOut(84, 30, darkGrey, kFontBold, 1, "* Blindwiderstände XL/XC:");
    TextOut(84, 200, darkGrey, kFontNormal, 1, "  Entstehung - Abhängigkeiten - Frequenzgang");
    TextOut(99, 200, darkGrey, kFontBold, 1, "  Programmende         ");
    TextOut(99, 500, darkGrey, kFontBold, 1, "= <─┘");

    TextOut(125, 5, blue, kFontNormal, 1, "Für alle Leistungsberechnungen ist der Effektivwert von Bedeutung. Dieser Wert");
    TextOut(137, 5, blue, kFontNormal, 1, "entspricht dem Gleichstromwert, der die gleiche Wirkung hat. Der Wert von 230V");
    TextOut(149, 5, blue, kFontNormal, 1, "für die Netzspannung ist z.B. der Effektivwert. Der Scheitelwert beträgt 325V.");
    TextOut(161, 5, blue, kFontNormal, 1, "+û oder +Umax und -û oder -Umax .  Strom IL um 90° .  ÄÖÜ äöüß");
    TextOut(175, 5, darkGrey, kFontBold, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ÄÖÜäöüß");
    TextOut(189, 5, darkGrey, kFontNormal, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    TextOut(203, 5, darkGrey, kFontSmall, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ÄÖÜäöüß µΩδπφ √²≈∙° «»¿");

    fillBox(266, 220, 460, 233, lightGrey);
    TextOut(223, 270, darkGrey, kFontSmall, 1, "u(t) = û∙sin(wt)= û∙sin(2∙π∙t/T)");
    fillBox(465, 240, 635, 270, lightGrey);
    // Three lines, 7 pixels apart, form the fraction. Leading blanks push numerator and
    // denominator over the dashes, so the alignment depends on the font's blank width.
    TextOut(244, 470, darkGrey, kFontSmall, 0, "        Umax");
    TextOut(251, 470, darkGrey, kFontSmall, 0, "Ueff = ---- = 0,707 ∙ Umax");
    TextOut(258, 470, darkGrey, kFontSmall, 0, "         √2");
    TextOut(244, 20, darkGrey, kFontSmall, 1, std::string(" bei 0,25ms  ") + glyph::cornerArrow + " 90°   1kΩ  47µF  Z = 4,7kΩ");
    TextOut(256, 20, darkGrey, kFontSmall, 1,
            std::string(glyph::smallArrowUp) + glyph::smallArrowDown + glyph::smallArrowRight + glyph::smallArrowLeft);

    drawLine(190, 320, 630, 320, darkGrey);
    TextOut(290, 178, blue, kFontBold, 1, glyph::solidArrowUp);
    TextOut(320, 605, darkGrey, kFontBold, 1, std::string(glyph::timeAxisArrow) + " t");
    TextOut(317, 172, darkGrey, kFontSmall, 1, "0");
    TextOut(301, 172, darkGrey, kFontSmall, 1, "20");

    // The run of blanks after "oder" leaves room for the Enter sign, which the next three calls
    // put together from separate glyphs. Their offsets belong together: move all three or none.
    TextOut(440, 50, red, kFontBold, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ");
    TextOut(443, 425, red, kFontBold, 1, glyph::enterArrow);
    TextOut(440, 429, red, kFontBold, 1, glyph::enterLine);
    TextOut(439, 435, red, kFontBold, 1, glyph::enterCorner);

    drawLine(0, 463, 639, 463, darkGrey);
    fillBox(0, 464, 639, 479, blue);
    // Each key is an arrow plus a cap whose origin lies 2 pixels further left and up, here (10,
    // 466) against (12, 468). The other three keys keep the same offset.
    TextOut(468, 12, yellow, kFontBold, 1, glyph::solidArrowLeft);
    TextOut(466, 10, yellow, kFontBold, 1, std::string(glyph::keyCap) + " langsamer <- Lauf -> schneller");
    TextOut(468, 235, yellow, kFontBold, 1, glyph::solidArrowRight);
    TextOut(466, 233, yellow, kFontBold, 1, glyph::keyCap);
    TextOut(468, 263, yellow, kFontBold, 1, glyph::solidArrowUp);
    TextOut(466, 261, yellow, kFontBold, 1, glyph::keyCap);
    TextOut(468, 278, yellow, kFontBold, 1, glyph::solidArrowDown);
    TextOut(466, 276, yellow, kFontBold, 1, glyph::keyCap);
    TextOut(466, 380, white, kFontBold, 1, std::string("ein »Nortavo") + glyph::makerMark + "« -Programm");

    // Cell text has no position or colour argument: printText uses the colour set here and starts
    // at the cursor set just before it.
    setColours(blue);
    setTextCursor(22, 2);
    printText("Auswahl ? ¿  ─→t/°  ↑  0  90  180  ÄÖÜ äöüß µΩ");
    setTextCursor(23, 2);
    printText("LAUFZEITFEHLER: ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE");
    setTextCursor(24, 2);
    printText("┌──┬──┐ ╔══╦══╗ ░▒▓█");

    // Converts the page as it is now, so anything drawn later would not reach the picture.
    const std::vector<std::uint8_t> rgb = pageRgb(page);
    Picture picture(kPageWidth, kPageHeight);
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            // Three bytes per pixel, row by row: pixel (2, 1) starts at (kPageWidth + 2) * 3.
            const std::size_t i = (static_cast<std::size_t>(y) * kPageWidth + x) * 3;
            picture.set(x, y, Rgb{rgb[i], rgb[i + 1], rgb[i + 2]});
        }
    return picture.writeScaled(path, scale);
}

// Returns the exit status so that main can print the help and leave in one statement.
int usage() {
    std::cerr << "usage: glyph_sheet <31|32|34|35|cell> OUT.png [scale]\n"
                 "       glyph_sheet sample OUT.png [scale]\n";
    return 2;
}

}  // namespace
}  // namespace tarnivel

int main(int argc, char** argv) {
    using namespace tarnivel;
    if (argc < 3 || argc > 4) return usage();
    const std::string which = argv[1];
    const std::string out = argv[2];
    // atoi gives 0 for text that does not start with a number, which the range check below then
    // turns down.
    const int scale = argc == 4 ? std::atoi(argv[3]) : 3;
    // The output grows with the square of the scale: 16 already means 256 times the pixels.
    if (scale < 1 || scale > 16) return usage();
    std::string error;
    if (which == "sample") {
        error = drawSample(out, scale);
    } else if (which == "cell") {
        error = drawSheet(cellFont(), out, scale);
    } else if (which == "31" || which == "32" || which == "34" || which == "35") {
        // stoi cannot throw here, since only the four numbers compared above get this far.
        error = drawSheet(fontForSlot(std::stoi(which)), out, scale);
    } else {
        return usage();
    }
    if (!error.empty()) {
        std::cerr << "glyph_sheet: " << error << '\n';
        return 1;
    }
    return 0;
}
