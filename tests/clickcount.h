// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finds the clicks in mono 16-bit sound and tells which traces' timbres each
// holds. A click begins where the sound leaves silence (a clicks starts at
// its peak); the 128 samples from there are weighed at each trace's
// frequency, and a trace is heard in them when its weight reaches a quarter
// of what a lone click of that trace in the mix gives. Clicks of the
// nociceptor fibre and of the spinal neuron that fall together are both found.

#include "spikesound.h"

#include <QVector>
#include <array>
#include <cmath>

namespace clickcount {

constexpr int Window = 128;

// Power at `frequency` of the Hann-windowed samples from `at` (Goertzel).
inline double powerAt(const QVector<qint16>& sound, qsizetype at, int frequency) {
    const double w = 2 * M_PI * frequency / noci::SoundSampleRate;
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int k = 0; k < Window; ++k) {
        const double x = at + k < sound.size() ? sound[at + k] : 0;
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * k / (Window - 1));
        const double s0 = x * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// What a lone click of `channel` at the mix's level weighs at its frequency.
inline double mixReference(int channel) {
    QVector<qint16> click(Window, 0);
    const QVector<float>& shape = noci::clickShape(channel);
    for (qsizetype k = 0; k < shape.size(); ++k)
        click[k] = qint16(std::lround(0.3 * 32767 * shape[k]));
    return powerAt(click, 0, noci::ClickFrequency[channel]);
}

} // namespace clickcount

// Per trace, the samples where its clicks start.
inline std::array<QVector<int>, 3> findClicks(const QVector<qint16>& sound) {
    std::array<QVector<int>, 3> found;
    std::array<double, 3> reference;
    for (int c = 0; c < 3; ++c)
        reference[c] = clickcount::mixReference(c);
    const int loud = int(0.1 * 0.3 * 32767);
    for (qsizetype n = 0; n < sound.size(); ++n) {
        if (std::abs(sound[n]) < loud)
            continue;
        for (int c = 0; c < 3; ++c)
            if (clickcount::powerAt(sound, n, noci::ClickFrequency[c]) >= 0.25 * reference[c])
                found[c].append(int(n));
        // The next click starts one column later at the soonest.
        n += noci::MaxClickLength;
    }
    return found;
}
