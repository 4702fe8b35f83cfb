// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay.h"

#include "markers.h"

#include <limits>

namespace noci {

// Draws a past sweep again by putting the traces in the state the sweep began from, then running
// the recorded ticks through the one loop in replayTicks. The ticks come from
// SessionRecord::visit, which also supplies their marker labels.
void replayTicks(TraceSet& traces, const QVector<ReplayedTick>& ticks,
                 const std::function<void(const ReplayedTick&)>& mark) {
    for (const ReplayedTick& t : ticks) {
        sweepTraces(traces, t.rates, t.sweepStep, t.black);
        if (!t.marker.isEmpty())
            mark(t);
    }
}

void replaySweep(const SessionRecord& record, const SweepSpan& span, TraceSet& traces) {
    if (span.last < span.first)
        return;
    QVector<ReplayedTick> ticks;
    record.visit(span.first, span.last, [&](qint64 i, const TickEntry& e, const QString& label) {
        const bool black = e.has(TickBlack);
        if (i == span.first) {
            // Taking the step off the maximum leaves room to add it once without overflow.
            if (e.has(TickRestarted)) {
                // The sweep step itself clears and restarts from the right edge.
                traces.SweepPos = std::numeric_limits<qint32>::max() - e.sweepStep;
            } else {
                // The screen colour may have changed between the Clear and its tick, so the
                // Clear's own colour is used; a span begun without one takes the tick's colour.
                const bool clearBlack = e.has(TickCleared) ? e.has(TickClearedBlack) : black;
                clearTraces(traces, clearBlack, e.sweepStep);
            }
        }
        if (e.has(TickRecorded))
            ticks.append({e.rates, e.sweepStep, black, label});
    });
    replayTicks(traces, ticks,
                [&](const ReplayedTick& t) { markSweepStep(traces, t.marker, t.black); });
    copyTraces(traces);
}

} // namespace noci
