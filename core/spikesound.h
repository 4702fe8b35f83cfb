// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound monitor's synthesis: the spikes one tick drew become 100 ms of
// mono 16-bit samples, one short click per spike, each trace with its own
// timbre so that the three can be told apart when they are mixed.

#include "bench.h"

#include <QVector>
#include <QtGlobal>
#include <array>

namespace noci {

constexpr int SoundSampleRate = 22050;            // samples per second
constexpr int TickSamples = SoundSampleRate / 10; // one 100 ms tick

// What the monitor plays: one trace alone, or the three mixed.
enum class SoundSource { Nociceptor = 0, Somesthetic = 1, Spinal = 2, Mix = 3 };

// Columns of each trace image (indexed as TraceChannel) where a tick drew a spike.
using SpikeColumns = std::array<QVector<int>, 3>;

// A click's fundamental, in Hz, per trace: the nociceptor fibre sharp and
// high, the somesthetic fibre low and longer, the spinal neuron between them.
constexpr std::array<int, 3> ClickFrequency{3600, 500, 1600};
// A click's length in samples; each fits in the room one column leaves in a
// tick even on the widest scale, so a tick never spills over.
constexpr std::array<int, 3> ClickLength{66, 110, 88}; // 3, 5 and 4 ms
constexpr int MaxClickLength = 110;
constexpr bool clicksFitEveryScale() {
    for (const TimeScale& scale : TimeScales)
        if (MaxClickLength > TickSamples / scale.soundColumns())
            return false;
    return true;
}
static_assert(clicksFitEveryScale(), "a click would spill over into the next tick");

// The click of one trace at full level: a damped sine, starting at its peak.
const QVector<float>& clickShape(int channel);

// Sample where the click of a spike at `column` starts, for a tick whose new
// columns run from firstColumn to lastColumn: the columns share the 100 ms
// evenly, offset = (column − firstColumn) × TickSamples div (lastColumn − firstColumn + 1).
// −1 for a column outside that run.
int clickOffset(int column, int firstColumn, int lastColumn);

// The 100 ms of sound of one tick (always TickSamples samples). Only columns
// from firstColumn to lastColumn count: the column a sweep step shares with
// the previous one was heard then. A trace alone plays at 60 % of full scale,
// each trace of the mix at 30 %; overlapping clicks saturate at the 16-bit limits.
QVector<qint16> tickSound(const SpikeColumns& spikes, int firstColumn, int lastColumn,
                          SoundSource source);

// The sound of what one tick drew: its new columns, from the one it may share
// with the tick before (x − SweepStep) to its own x = SweepPos + 8, share its
// 100 ms. Silence when the tick did not record.
QVector<qint16> tickSound(const TickResult& tick, SoundSource source);

} // namespace noci
