// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model.h"

#include <limits>

namespace noci {

namespace {

qint32 saturate(qint64 v) {
    constexpr qint64 lo = std::numeric_limits<qint32>::min();
    constexpr qint64 hi = std::numeric_limits<qint32>::max();
    return qint32(qBound(lo, v, hi));
}

} // namespace

qint32 targetLevel(qint32 feu) {
    return saturate(qBound(qint64(MinLevel), 40 * qint64(feu) + 20, qint64(MaxLevel)));
}

qint32 targetLevel(const StimulusSample& sample) {
    return targetLevel(sample.feu);
}

qint32 smoothLevel(qint32 level, qint32 target) {
    qint64 next = level;
    const qint64 d = (qint64(target) - next) / 10;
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
    spinal = spinal / (dose + 1) - dose;
    r.SpinalRate = saturate(qMax<qint64>(0, spinal));
    return r;
}

} // namespace noci
