// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay.h"

#include "markers.h"

#include <limits>

namespace noci {

void replaySweep(const SessionRecord& record, const SweepSpan& span, TraceSet& traces) {
    if (span.last < span.first)
        return;
    record.visit(span.first, span.last, [&](qint64 i, const TickEntry& e, const QString& label) {
        const bool black = e.has(TickBlack);
        if (i == span.first) {
            if (e.has(TickRestarted)) {
                // The sweep step itself clears and restarts from the right edge.
                traces.SweepPos = std::numeric_limits<qint32>::max() - e.sweepStep;
            } else {
                const bool clearBlack = e.has(TickCleared) ? e.has(TickClearedBlack) : black;
                clearTraces(traces, clearBlack, e.sweepStep);
            }
        }
        if (!e.has(TickRecorded))
            return;
        sweepTraces(traces, e.rates, e.sweepStep, black);
        if (!label.isEmpty())
            markSweepStep(traces, label, black);
    });
    copyTraces(traces);
}

} // namespace noci
