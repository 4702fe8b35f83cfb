// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tick's nerve-activity model: smoothing of the heat level, the response
// curve lookup, the touch gate and the morphine rule.

#include <QtGlobal>
#include <array>

namespace noci {

// Firing rates of the nociceptor fibre for levels 0 to 100, in impulses per second.
using ResponseCurveTable = std::array<qint32, 101>;

constexpr qint32 MinLevel = 0;
constexpr qint32 MaxLevel = 100;
constexpr qint32 RestLevel = 20;
constexpr qint32 GateLevel = 45; // the touch gate acts from level 46 on

// The variables read from the experiment movie at each tick, one field for
// each entry of the table in variables.h, which every other part of the
// program loops over. The nerve model reads the first four; naloxone (1 once
// the antagonist was given, until everything is set back to rest) acts
// through the dose the movie brings back to none, and tells the markers and
// the record what the learner did.
struct StimulusSample {
    qint32 feu = 0;
    qint32 stim = 0;
    qint32 gratte = 0;
    qint32 morphine = 0;
    qint32 naloxone = 0;
    // Saline (NaCl 0,9 %) injected intrathecally, 1 until rest: the control
    // for the injection itself, which the nerve model does not read.
    qint32 serum = 0;
    // The thermode's temperature in °C when one of its finer settings is
    // chosen, the heat level then at rest; 0 (or a movie without it) leaves
    // the heat to `feu`'s three levels.
    qint32 thermode = 0;
#ifdef NOCI_TEST_VARIABLE
    qint32 NOCI_TEST_VARIABLE = 0; // a test build's variable more
#endif
    bool operator==(const StimulusSample&) const = default;
};

struct NerveRates {
    qint32 NociceptorRate = 0;
    qint32 SomestheticRate = 0;
    qint32 SpinalRate = 0;
    bool operator==(const NerveRates&) const = default;
};

// The skin temperature, in °C, of each of the three heat levels of `feu`.
constexpr std::array<qint32, 3> HeatDegrees{32, 45, 52};

// TargetLevel = 40 × feu + 20, kept within 0..100 so that a heat outside
// 0..2 can never index the curve out of its bounds.
qint32 targetLevel(qint32 feu);
// The level of a thermode temperature in °C: straight lines through the
// three heat levels' temperatures and levels (32 °C 20, 45 °C 60, 52 °C 100),
// the first and last carried on beyond them, rounded to the nearest level and
// kept within 0..100. The three temperatures give the three levels exactly.
qint32 degreesLevel(qint32 degrees);
// The level a sample leads to: the one rule from what the learner does to
// the heat level, which the bench, the movies' model and the session follow:
// the thermode's temperature when it is given, otherwise the heat level.
qint32 targetLevel(const StimulusSample& sample);
// The skin temperature a sample asks for, in °C; -1 for a heat level that
// has none (outside 0..2).
qint32 sampleDegrees(const StimulusSample& sample);

// d = (target − level) div 10; within nine of the target the level moves by
// one per tick instead. The result stays within 0..100.
qint32 smoothLevel(qint32 level, qint32 target);

// NociceptorRate = max(0, curve[level])
// SomestheticRate = 20 × stim + 10 × gratte + 1
// SpinalRate = max(0, NociceptorRate − (level > 45 ? SomestheticRate div 2 : 0))
// SpinalRate = max(0, SpinalRate div (morphine + 1) − morphine)
// A negative morphine dose counts as none; every sum saturates at 32 bits.
NerveRates nerveRates(qint32 level, const StimulusSample& sample, const ResponseCurveTable& curve);

} // namespace noci
