// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Erzeugung der Wechselspannung: what the single-phase and the three-phase generator
// pages share. Both pages have the same four regions (phasor diagram upper left, sine
// diagram upper right, generator lower left, description lower right), the same sine
// frame and speed keys, the same turning bar magnet and the same repeat prompt.
#pragma once

#include <functional>
#include <string_view>

namespace tarnivel::generators {

// Seconds waited after each curve point: Left adds kDelayStep without limit, Right
// takes it away down to kShortestDelay. Each page sets it on entry.
extern float stepDelay;
// Degrees the magnet and the phasors have turned: 0, 4, 8, ..., 360.
extern float rotationAngle;
// Pixel column of the next curve point.
extern float traceX;

inline constexpr float kDelayStep = 0.01f;
inline constexpr float kShortestDelay = 0.01f;
// One step of the revolution turns the magnet this far and plots as many curve points.
inline constexpr int kDegreesPerStep = 4;
inline constexpr int kDegreesPerRevolution = 360;

// The speed keys (Left slower, Right faster).
void slowDown();
void speedUp();
void enableSpeedKeys();
void bindSpeedKeys();
void disableSpeedKeys();

// Clears the page (inkDarkGrey on colBackground), then the page box and the two title
// lines in inkWhite and the double lines between the four regions in inkDarkGrey.
void drawPageRegions();
// The title in inkBlue and the four region headings in inkYellow.
void drawHeadings(std::string_view title, std::string_view generatorHeading);
// Axes, scale texts, box and dotted grid of the sine diagram.
void drawSineFrame();
// The bottom line while the magnet turns: the two arrow keys and what they do.
void drawSpeedHints();

// The bar magnet at rotationAngle: the rotor cleared, axle, outline and the two halves
// in their fixed colours (they look the same in every colour scheme).
void drawMagnet();
// The phasor diagram emptied (the box around the circle, tip labels and all): circle
// and axes only; the pen at the centre.
void drawPhasorCircle();
// A phasor of the diagram from the pen position: turned to angleDegrees, 80 pixels long,
// with its two barbs; the pen ends at the tip.
void drawPhasor(float angleDegrees, int colour);

// The row of the sine diagram for a curve value at this angle (amplitude 80 pixels).
float curveY(float angleDegrees);
// The curve points of the current step: for t from rotationAngle to 3 degrees further
// (never past 360) plotPoint(t) at traceX, then a wait of stepDelay, then traceX + 1.
void plotCurvePoints(const std::function<void(float t)>& plotPoint);

// After a revolution: the beep and the prompt "nochmals n/j". True for "j" (the sine
// diagram is then cleared for the next revolution); any other key ends the topic.
bool askForRepeat();

}  // namespace tarnivel::generators
