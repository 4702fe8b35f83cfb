// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model.h"

#include <limits>

namespace noci {

namespace {

// Turns a stimulus sample into firing rates with integer arithmetic, and keeps no state between
// calls. The sample gives a target level, smoothLevel moves a level one step towards a target, and
// nerveRates derives the three rates from a level and the sample. Sums are made in 64 bits and
// clamped before they narrow to 32.
qint32 saturate(qint64 v) {
    constexpr qint64 lo = std::numeric_limits<qint32>::min();
    constexpr qint64 hi = std::numeric_limits<qint32>::max();
    return qint32(qBound(lo, v, hi));
}

} // namespace

qint32 targetLevel(qint32 feu) {
    return saturate(qBound(qint64(MinLevel), 40 * qint64(feu) + 20, qint64(MaxLevel)));
}

qint32 degreesLevel(qint32 degrees) {
    // The segment through the two heat levels around `degrees`.
    std::size_t i = 1;
    // Stops at the last pair of temperatures, so 60 °C extends the line from 45 to 52, and below
    // 32 °C the first line is extended.
    while (i + 1 < HeatDegrees.size() && degrees > HeatDegrees[i])
        ++i;
    const qint64 t0 = HeatDegrees[i - 1];
    const qint64 t1 = HeatDegrees[i];
    const qint64 l0 = targetLevel(qint32(i - 1));
    const qint64 l1 = targetLevel(qint32(i));
    // Rounded to the nearest, halves away from the lower level, in integers.
    const qint64 num = (qint64(degrees) - t0) * (l1 - l0);
    const qint64 den = t1 - t0;
    // Half the divisor, with the sign of `num`, is added because the division truncates towards
    // zero. At 40 °C `num` is 320 and `den` 13: 653 / 26 gives 25, so level 45.
    const qint64 twice = 2 * num + (num >= 0 ? den : -den);
    const qint64 level = l0 + twice / (2 * den);
    return qint32(qBound(qint64(MinLevel), level, qint64(MaxLevel)));
}

qint32 targetLevel(const StimulusSample& sample) {
    return sample.thermode > 0 ? degreesLevel(sample.thermode) : targetLevel(sample.feu);
}

qint32 sampleDegrees(const StimulusSample& sample) {
    if (sample.thermode > 0)
        return sample.thermode;
    return sample.feu >= 0 && std::size_t(sample.feu) < HeatDegrees.size()
               ? HeatDegrees[std::size_t(sample.feu)]
               : -1;
}

qint32 smoothLevel(qint32 level, qint32 target) {
    qint64 next = level;
    const qint64 d = (qint64(target) - next) / 10;
    // Without this single step the level would stall short of its target: from 20 towards 60 it
    // goes to 24, but from 55 to 56.
    if (d == 0) {
        if (target < next)
            --next;
        if (target > next)
            ++next;
    }
    next += d;
    return qint32(qBound(qint64(MinLevel), next, qint64(MaxLevel)));
}

NerveRates nerveRates(qint32 level, const StimulusSample& sample, const ResponseCurveTable& curve) {
    NerveRates r;
    const qint32 index = qBound(MinLevel, level, MaxLevel);
    r.NociceptorRate = qMax(0, curve[std::size_t(index)]);
    r.SomestheticRate = saturate(20 * qint64(sample.stim) + 10 * qint64(sample.gratte) + 1);

    qint64 spinal = r.NociceptorRate;
    if (level > GateLevel)
        spinal -= r.SomestheticRate / 2;
    spinal = qMax<qint64>(0, spinal);

    const qint64 dose = qMax<qint64>(0, sample.morphine);
    // The dose is at least 0 here, so the divisor is never zero. A rate of 80 with dose 1 gives 80
    // / 2 − 1 = 39.
    spinal = spinal / (dose + 1) - dose;
    r.SpinalRate = saturate(qMax<qint64>(0, spinal));
    return r;
}

} // namespace noci
