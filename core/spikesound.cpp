// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spikesound.h"

#include "traces.h"

#include <algorithm>
#include <cmath>

namespace noci {

namespace {

// Builds a tick's sound by adding one precomputed click per spike into a float buffer, then
// converting the sum to 16 bits. The spike's column sets where its click starts, and its trace
// sets the click's shape. The overload taking a TickResult works out the column range and hands
// over to the other.
constexpr float SoloLevel = 0.6f;
constexpr float MixLevel = 0.3f;

QVector<float> dampedSine(int frequency, int length) {
    // e^(−t/τ) with τ a fifth of the click, so it has died away at its end.
    const double tau = length / 5.0;
    QVector<float> shape(length);
    for (int n = 0; n < length; ++n)
        shape[n] = float(std::exp(-n / tau) *
                         std::cos(2 * M_PI * frequency * n / double(SoundSampleRate)));
    return shape;
}

} // namespace

// The shapes are built once, on the first call, and a channel outside 0..2 is brought to the
// nearest end.
const QVector<float>& clickShape(int channel) {
    static const std::array<QVector<float>, 3> shapes{
        dampedSine(ClickFrequency[0], ClickLength[0]),
        dampedSine(ClickFrequency[1], ClickLength[1]),
        dampedSine(ClickFrequency[2], ClickLength[2])};
    return shapes[std::clamp(channel, 0, 2)];
}

int clickOffset(int column, int firstColumn, int lastColumn) {
    // A column that passes this test also proves the run is not empty, so the division below
    // cannot be by zero.
    if (column < firstColumn || column > lastColumn)
        return -1;
    const qint64 columns = qint64(lastColumn) - firstColumn + 1;
    // For columns 10 to 14, column 12 starts at 2 × 2205 / 5 = 882.
    return int((qint64(column) - firstColumn) * TickSamples / columns);
}

QVector<qint16> tickSound(const SpikeColumns& spikes, int firstColumn, int lastColumn,
                          SoundSource source) {
    QVector<qint16> out(TickSamples, 0);
    std::array<float, TickSamples> sum{};
    bool any = false;
    const float level = source == SoundSource::Mix ? MixLevel : SoloLevel;
    for (int channel = 0; channel < 3; ++channel) {
        // The first three SoundSource values double as channel indices.
        if (source != SoundSource::Mix && int(source) != channel)
            continue;
        const QVector<float>& shape = clickShape(channel);
        for (int column : spikes[channel]) {
            const int start = clickOffset(column, firstColumn, lastColumn);
            if (start < 0)
                continue;
            const int end = std::min<int>(TickSamples, start + int(shape.size()));
            for (int n = start; n < end; ++n)
                sum[n] += level * shape[n - start];
            any = true;
        }
    }
    if (!any)
        return out;
    // Clamping waits until all clicks are added. In the mix three coinciding peaks reach 0.9 of
    // full scale and still fit; a fourth would saturate.
    for (int n = 0; n < TickSamples; ++n)
        out[n] = qint16(std::lround(std::clamp(sum[n] * 32767.0f, -32768.0f, 32767.0f)));
    return out;
}

QVector<qint16> tickSound(const TickResult& tick, SoundSource source) {
    if (!tick.recorded)
        return QVector<qint16>(TickSamples, 0);
    // With SweepPos 100 and a step of 4, x is 108 and columns 104 to 108 each get 441 samples.
    const int x = tick.sweepPos + SweepMargin;
    return tickSound(tick.spikeColumns, x - tick.sweepStep, x, source);
}

} // namespace noci
