#pragma once
// Rates as a learner counts them on the traces: the spikes drawn over the
// last second of sweep, and the spikes within a second around a column.

#include "model.h"
#include "traces.h"

#include <QVector>
#include <array>

namespace noci {

// Columns, in each trace image, of the spikes one sweep step drew.
using SpikeColumns = std::array<QVector<int>, 3>;

// The columns where sweepTraces draws spikes for `rate` at sweep position
// `sweepPos`: x + i for i = −step .. 0 with (sweepPos + i) mod Spacing = 0,
// every column when Spacing is 0, none for a rate ≤ 0. The columns are those
// inside an image `width` wide.
QVector<int> stepSpikeColumns(qint32 sweepPos, qint32 sweepStep, qint32 rate, int width);

// The live readout: over the last TicksPerSecond recorded sweep steps, the
// number of spikes drawn on each trace. The column a step shares with the one
// before it (its i = −step, the previous step's i = 0) counts once.
class LiveRates {
public:
    // One recorded sweep step; `drew` is false for a step that only placed the
    // pens (the first after a Clear), which is not a step of sweep drawn.
    void add(const SpikeColumns& columns, bool drew);
    // A Clear: the count starts again from the next step.
    void reset();
    // Whether a whole second of sweep has been drawn since the last reset.
    bool full() const { return m_size == TicksPerSecond; }
    NerveRates rates() const;

private:
    std::array<std::array<int, TicksPerSecond>, 3> m_new{}; // spikes new to each step, a ring
    int m_next = 0;
    int m_size = 0;
    SpikeColumns m_last;
};

// Spikes drawn on `canvas` within columns first .. last (inclusive): pen
// pixels on the row just below the spikes' tops, where nothing else is drawn.
int spikesDrawn(const TraceCanvas& canvas, int spikeRow, int first, int last);

// The row spikesDrawn reads, placed like the spikes by the top trace's height.
inline int spikeRowOf(int topTraceHeight) {
    return topTraceHeight / 4 + 1;
}

} // namespace noci
