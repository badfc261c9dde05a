// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Frequenzgang XL = f(f), Xc = f(f), XL,Xc,XLc = f(f): box and grid, the full scales
// with their printed labels, the axis captions and the curves.
#include "topics/reactance/frequency_response.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/page/drawing.h"
#include "platform/text/font.h"
#include "platform/text/glyphs.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/lc_keys.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel::reactance {

using common::capC;
using common::indL;

float fMax = 1000;
float xScale = 1000;
float fStart = 0;

namespace {

struct Label {
    const char* text;
    int x;
    int y;
};

struct ScaleLabels {
    float fullScale;
    std::vector<Label> labels;
};

// The frequency labels in kHz, every 80 pixels, at the page's label row.
const std::vector<ScaleLabels> kFrequencyLabels = {
    {1000, {{"0.2", 88, 0}, {"0.4", 168, 0}, {"0.6", 248, 0}, {"0.8", 328, 0}}},
    {2000, {{"0.4", 87, 0}, {"0.8", 168, 0}, {"1.2", 249, 0}, {"1.6", 330, 0}}},
    {5000, {{"1", 95, 0}, {"2", 173, 0}, {"3", 253, 0}, {"4", 333, 0}}},
    {10000, {{"2", 93, 0}, {"4", 173, 0}, {"6", 253, 0}, {"8", 333, 0}}},
};

// Reactance labels in kΩ upward from the bottom edge y 440 (page a; page c draws
// them 200 pixels higher, upward from its axis).
const std::vector<ScaleLabels> kUpwardLabels = {
    {50000, {{"40", 2, 277}, {"30", 2, 317}, {"20", 2, 357}, {"10", 2, 397}}},
    {20000, {{"16", 1, 277}, {"14", 1, 297}, {"12", 1, 317}, {"10", 1, 337},
             {" 8", 4, 357}, {" 6", 4, 377}, {" 4", 4, 397}, {" 2", 4, 417}}},
    {10000, {{"8", 6, 277}, {"6", 6, 317}, {"4", 6, 357}, {"2", 6, 397}}},
    {5000, {{"4", 6, 277}, {"3", 6, 317}, {"2", 6, 357}, {"1", 6, 397}}},
    {2000, {{"1.6", 1, 277}, {"1.4", 1, 297}, {"1.2", 1, 317}, {"1.0", 1, 337},
            {".8", 4, 357}, {".6", 4, 377}, {".4", 4, 397}, {".2", 4, 417}}},
    {1000, {{".8", 4, 277}, {".7", 4, 297}, {".6", 4, 317}, {".5", 4, 337},
            {".4", 4, 357}, {".3", 4, 377}, {".2", 4, 397}, {".1", 4, 417}}},
};

// Reactance labels in kΩ downward from the axis y 240 (page b, lower half of page c).
const std::vector<ScaleLabels> kDownwardLabels = {
    {50000, {{"10", 2, 277}, {"20", 2, 317}, {"30", 2, 357}, {"40", 2, 397}}},
    {20000, {{" 2", 4, 257}, {" 4", 4, 277}, {" 6", 4, 297}, {" 8", 4, 317},
             {"10", 1, 337}, {"12", 1, 357}, {"14", 1, 377}, {"16", 1, 397}}},
    {10000, {{"2", 6, 277}, {"4", 6, 317}, {"6", 6, 357}, {"8", 6, 397}}},
    {5000, {{"1", 6, 277}, {"2", 6, 317}, {"3", 6, 357}, {"4", 6, 397}}},
    {2000, {{".2", 4, 257}, {".4", 4, 277}, {".6", 4, 297}, {".8", 4, 317},
            {"1.0", 1, 337}, {"1.2", 1, 357}, {"1.4", 1, 377}, {"1.6", 1, 397}}},
    {1000, {{".1", 4, 257}, {".2", 4, 277}, {".3", 4, 297}, {".4", 4, 317},
            {".5", 4, 337}, {".6", 4, 357}, {".7", 4, 377}, {".8", 4, 397}}},
};

void label(double x, double y, const std::string& text) { writeAt(x, y, inkDarkGrey, 32, text); }

void drawScaleLabels(const std::vector<ScaleLabels>& table, float fullScale, int labelRow, int shiftY) {
    for (const ScaleLabels& scale : table) {
        if (scale.fullScale != fullScale) continue;
        for (const Label& l : scale.labels) label(l.x, labelRow ? labelRow : l.y + shiftY, l.text);
    }
}

// The full scale of the first bound the reference reaches; above the last bound the
// largest scale (the component ranges of the pages keep the reference below it).
struct Bound {
    float upTo;
    float fullScale;
};
float scaleFor(float reference, std::initializer_list<Bound> bounds, bool boundIncluded) {
    for (const Bound& b : bounds) {
        if (boundIncluded ? reference <= b.upTo : reference < b.upTo) return b.fullScale;
    }
    return std::data(bounds)[bounds.size() - 1].fullScale;
}

// --- steps -------------------------------------------------------------------------

// The erase box reaches right to the last column of the widest full-scale label.
void drawResponseBox(int eraseTop, int eraseBottom, int eraseRight, int boxTop, int gridTop) {
    setColours(inkDarkGrey);
    fillBox(1, eraseTop, eraseRight, eraseBottom, colBackground);
    drawBox(15, boxTop, 415, 440, inkDarkGrey);
    for (int y = gridTop + 10; y <= 430; y += 10) drawLine(16, y, 414, y, inkDarkGrey, LineStyle::Dotted);
    for (int x = 25; x <= 405; x += 10) drawLine(x, boxTop + 1, x, 439, inkDarkGrey, LineStyle::Dotted);
}

void chooseFullScaleFrequency(float frequencyHz, int labelRow) {
    fMax = scaleFor(frequencyHz, {{1000, 1000}, {2000, 2000}, {5000, 5000}, {1e30f, 10000}}, true);
    drawScaleLabels(kFrequencyLabels, fMax, labelRow, 0);
}

void chooseResonanceFullScale(float resonanceHz) {
    fMax = scaleFor(resonanceHz, {{800, 1000}, {1500, 2000}, {4000, 5000}, {1e30f, 10000}}, true);
    drawScaleLabels(kFrequencyLabels, fMax, 232, 0);
}

std::string fullScaleText(float value, const char* picture) { return formatNumber(picture, value / 1000); }

float capacitiveReactance(float frequencyHz) { return 1 / (2 * pi * frequencyHz * capC); }

void drawXLCaptions() {
    label(2, 237, fullScaleText(xScale, "##"));
    label(3, 247, "XL");
    label(2, 249, "__");
    label(3, 257, "kΩ");
    label(5, 267, glyph::smallArrowUp);
    label(6, 434, "0");
    label(13, 444, "0");
    label(365, 444, std::string(glyph::smallArrowRight) + " f/kHz");
    label(409, 444, fullScaleText(fMax, "##"));
}

void drawXcCaptions(int frequencyRow, int unitX, int fullScaleX, const char* picture) {
    label(2, 437, fullScaleText(xScale, "##"));
    label(5, 406, "-");
    label(3, 414, "Xc");
    label(2, 417, "__");
    label(3, 425, "kΩ");
    label(5, 387, glyph::smallArrowDown);
    label(6, 239, "0");
    label(unitX, frequencyRow, std::string(glyph::smallArrowRight) + " f/kHz");
    label(fullScaleX, frequencyRow, fullScaleText(fMax, picture));
}

// XL rises in a straight line from the origin (15, originY) to the given height at the
// right edge; where it would leave the box (200 pixels high) it ends on the top edge.
void drawXLLine(float originY, float height) {
    float endX = 415;
    if (height > 200) {
        endX = 415 - 400 * (height - 200) / height;
        height = 200;
    }
    drawLine(15, originY, endX, originY - height, inkLightGreen);
}

// From fStart, where Xc is the full scale, in steps of 1 Hz up to fMax.
void drawXcCurve() {
    for (int n = 0; fStart + n <= fMax; ++n) {
        const float f = fStart + n;
        setPoint(400 * f / fMax + 15, 200 * capacitiveReactance(f) / xScale + 240, inkMagenta);
    }
}

}  // namespace

void drawXLResponse() {
    drawResponseBox(235, 460, 422, 240, 240);
    chooseFullScaleFrequency(freq, 444);
    const float reactanceAtFullScale = fMax * (2 * pi * freq * indL) / freq;
    xScale = scaleFor(reactanceAtFullScale, {{1000, 1000}, {2000, 2000}, {5000, 5000}, {10000, 10000}, {50000, 50000}}, false);
    drawScaleLabels(kUpwardLabels, xScale, 0, 0);
    drawXLLine(440, 200 * reactanceAtFullScale / xScale);
    drawXLCaptions();
}

void drawXcResponse() {
    drawResponseBox(229, 443, 422, 240, 240);
    chooseFullScaleFrequency(freq, 229);
    const float reference = capacitiveReactance(fMax / 10);
    xScale = scaleFor(reference, {{1000, 1000}, {2000, 2000}, {5000, 5000}, {10000, 10000}, {100000, 50000}}, true);
    drawScaleLabels(kDownwardLabels, xScale, 0, 0);
    label(13, 229, "0");
    drawXcCaptions(229, 365, 409, "##");
    fStart = 1 / (2 * pi * capC * xScale);
    drawXcCurve();
}

// The erase box reaches up to the phasor column at x 424.
constexpr int kLcEraseRight = 423;

// The frequency caption of the resonance diagram stands inside the box above the
// axis, on the grid: a box of the page background a pixel around its ink clears the
// grid under it. Its full scale ends a pixel clear of the frame at x 415, and its unit
// keeps its place where that leaves a word's gap before the full scale.
constexpr int kLcCaptionRow = 232;
constexpr int kLcUnitX = 355;
constexpr int kLcFullScaleX = 403;
constexpr int kLcLastInkX = 413;
constexpr int kWordGap = 5;  // the blank between the arrow and "f/kHz"

struct CaptionPlace {
    int unitX, fullScaleX;
    int left, top, right, bottom;  // the cleared box
};

CaptionPlace lcCaptionPlace() {
    const InkBox unit = textInkBox(32, 1, std::string(glyph::smallArrowRight) + " f/kHz");
    const InkBox scale = textInkBox(32, 1, fullScaleText(fMax, "##.#"));
    const int fullScaleX = std::min(kLcFullScaleX, kLcLastInkX - scale.right);
    const int unitX = std::min(kLcUnitX, fullScaleX + scale.left - kWordGap - 1 - unit.right);
    return {unitX, fullScaleX, unitX + unit.left - 1, kLcCaptionRow + std::min(unit.top, scale.top) - 1,
            fullScaleX + scale.right + 1, kLcCaptionRow + std::max(unit.bottom, scale.bottom) + 1};
}

// The cursor's dotted line, broken where it would cross the frequency caption (the
// dots below it keep their rows).
void drawLcCursor(float cursorX, const CaptionPlace& caption) {
    if (cursorX < caption.left || cursorX > caption.right) {
        drawLine(cursorX, 36, cursorX, 444, inkWhite, LineStyle::Dotted);
        return;
    }
    const int resume = caption.bottom + 1 + (caption.bottom + 1 - 36) % 2;
    drawLine(cursorX, 36, cursorX, caption.top - 1, inkWhite, LineStyle::Dotted);
    drawLine(cursorX, resume, cursorX, 444, inkWhite, LineStyle::Dotted);
}

void drawLCResponse() {
    drawResponseBox(35, 462, kLcEraseRight, 40, 40);
    drawLine(15, 240, 415, 240, inkDarkGrey);
    chooseResonanceFullScale(resFreq);
    const float reference = capacitiveReactance(fMax / 8);
    xScale = scaleFor(reference,
                      {{1000, 1000}, {2000, 2000}, {5000, 5000}, {10000, 10000}, {20000, 20000}, {100000, 50000}}, true);
    drawScaleLabels(kUpwardLabels, xScale, 0, -200);
    drawScaleLabels(kDownwardLabels, xScale, 0, 0);
    label(2, 37, fullScaleText(xScale, "##"));
    label(3, 47, "XL");
    label(2, 49, "__");
    label(3, 57, "kΩ");
    label(5, 67, glyph::smallArrowUp);
    const CaptionPlace caption = lcCaptionPlace();
    fillBox(caption.left, caption.top, caption.right, caption.bottom, colBackground);
    drawXcCaptions(kLcCaptionRow, caption.unitX, caption.fullScaleX, "##.#");
    const float xlAtFullScale = fMax * (2 * pi * resFreq * indL) / resFreq;
    drawXLLine(240, 200 * xlAtFullScale / xScale);
    // Xc below the axis and the sum XLc (Xc counted negative) in one pass.
    fStart = 0.9f / (2 * pi * capC * xScale);
    for (int n = 0; fStart + n <= fMax; ++n) {
        const float f = fStart + n;
        const float x = 400 * f / fMax + 15;
        const float xc = capacitiveReactance(f);
        const float yc = 200 * xc / xScale + 240;
        const float ylc = 200 * (xc - 2 * pi * f * indL) / xScale + 240;
        if (yc <= 440) setPoint(x, yc, inkMagenta);
        if (ylc >= 40 && ylc <= 440) setPoint(x, ylc, inkYellow);
    }
    const float cursorX = 400 * cursorFreq / fMax + 15;
    drawLcCursor(cursorX, caption);
}

}  // namespace tarnivel::reactance
