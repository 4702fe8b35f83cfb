// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rates as a learner counts them on the traces: the spikes drawn over the
// last second of sweep, and the spikes within a second around a column.

#include "model.h"
#include "traces.h"

#include <QVector>
#include <array>

namespace noci {

// Columns, in each trace image, of the spikes one sweep step drew, each
// spike reported by one step only (SweepOutcome).
using SpikeColumns = std::array<QVector<int>, 3>;

// The live readout: over the last TicksPerSecond sweep steps that drew, the
// number of spikes drawn on each trace.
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
    std::array<std::array<int, TicksPerSecond>, 3> m_counts{}; // spikes of each step, a ring
    int m_next = 0;
    int m_size = 0;
};

// Spikes drawn on `canvas` within columns first .. last (inclusive): pen
// pixels on the row just below the spikes' tops, where nothing else is drawn.
int spikesDrawn(const TraceCanvas& canvas, int spikeRow, int first, int last);

// The row spikesDrawn reads, placed like the spikes by the top trace's height.
inline int spikeRowOf(int topTraceHeight) {
    return topTraceHeight / 4 + 1;
}

} // namespace noci
