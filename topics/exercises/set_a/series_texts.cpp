// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed data of set a as the pages show them.
#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "topics/exercises/set_a/series_exercises.h"

namespace tarnivel::exercises {

// Each function scales the constants to the unit written in its pattern and returns the finished
// strings, so statements, circuits and solutions show the same data.
CoilTexts coilTexts() {
    return {formatNumber("###Ω", kCoilResistanceOhm), formatNumber("###V", kCoilVoltageV),
            formatNumber("###mA", 1000 * kCoilCurrentA), formatNumber("###Hz", kCoilFrequencyHz)};
}

HighPassTexts highPassTexts() {
    // Values are brought to the pattern's unit first: 0.015 H times 1000 fills ###mH with 15, and
    // 5000 Hz over 1000 fills ##kHz with 5.
    return {formatNumber("#kΩ", kHighPassResistanceOhm / 1000), formatNumber(translated("##Vss"), kHighPassInputVpp),
            formatNumber("###mH", 1000 * kHighPassInductanceH),
            formatNumber("##kHz", kHighPassFrequency1Hz / 1000),
            formatNumber("##kHz", kHighPassFrequency2Hz / 1000)};
}

GateTexts gateTexts() {
    // The order must follow the fields of GateTexts: all are strings, so a swap would still
    // compile. 33e-9 F gives 33 twice, once as 33n for the drawing and once as 33nF for the text.
    return {formatNumber("##n", 1e9 * kCouplingCapacitanceF),
            formatNumber("###k", kGateResistanceOhm / kKilo),
            formatNumber("##nF", 1e9 * kCouplingCapacitanceF),
            formatNumber("###kΩ", kGateResistanceOhm / kKilo),
            formatNumber(translated("#Vss"), kGateInputVpp),
            formatNumber("##Hz", kGateFrequency1Hz),
            formatNumber("#kHz", kGateFrequency2Hz / kKilo)};
}

HeatingTexts heatingTexts() {
    return {formatNumber("###V", kHeatingVoltageV), formatNumber("##W", kHeatingRatedPowerW),
            formatNumber("##W", kHeatingReducedPowerW), formatNumber("##Hz", kMainsFrequencyHz)};
}

}  // namespace tarnivel::exercises
